#pragma once

#include <optional>
#include <vector>

#include "platform/providers/adjust/adjust_client.h"

namespace Platform::Providers {

/// Keeps what it is given in memory, and contacts nobody.
class LocalAdjust final : public IAdjustClient {
public:
    void Start(AdjustConfig config) override;
    void TrackEvent(AdjustEvent event) override;

    bool FailsToStart = false;
    bool FailsToTrack = false;

    /// None until it is started.
    std::optional<AdjustConfig> Config;
    std::vector<AdjustEvent> TrackedEvents;
};

} // namespace Platform::Providers
