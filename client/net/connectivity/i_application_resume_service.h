#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/date_time.h"

namespace Game::Network {

/// Sends the player home who stayed in the background too long during matchmaking.
class IApplicationResumeService : public IService {
public:
    /// None unless a leave awaits its resume.
    virtual std::optional<DateTime> ApplicationLeftTime() const = 0;
    virtual void SetApplicationLeftTime(std::optional<DateTime> time) = 0;

    /// Several screens may report the same return: each leave counts once.
    virtual void OnApplicationResume() = 0;
    virtual void OnApplicationLeft() = 0;

    /// The one or the other, as a component's `OnPause` hears it.
    void ReportPause(bool isPaused) { isPaused ? OnApplicationLeft() : OnApplicationResume(); }
};

} // namespace Game::Network
