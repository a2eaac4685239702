/*
 * Records the configuration and the events in public fields, and throws on request through two
 * flags.
 */
#include "platform/providers/adjust/local_adjust.h"

#include <stdexcept>
#include <utility>

namespace Platform::Providers {

void LocalAdjust::Start(AdjustConfig config) {
    // Thrown before `Config` is set, so after a failed first start `TrackEvent` still refuses
    // events.
    if (FailsToStart) throw std::runtime_error("The attribution client did not start.");
    Config = std::move(config);
}

void LocalAdjust::TrackEvent(AdjustEvent event) {
    if (!Config) throw std::logic_error("The attribution client is not started.");
    if (FailsToTrack) throw std::runtime_error("The attribution client did not take the event.");
    TrackedEvents.push_back(std::move(event));
}

} // namespace Platform::Providers
