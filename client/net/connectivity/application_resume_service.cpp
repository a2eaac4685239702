/*
 * Notes when the application is left and, on its return, works out how long it was away. After a
 * long absence it fires the time-out, opens the home screen and disconnects the hub.
 */
#include "client/net/connectivity/application_resume_service.h"

#include <utility>

#include "client/app/names/event_names.h"
#include "client/net/socket/i_socket_service.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"

namespace Game::Network {
namespace {

constexpr TimeSpan LongestAbsence = 15s;

} // namespace

void ApplicationResumeService::OnApplicationLeft() {
    _leftTime = GetEngine().Get<IClock>().UtcNow();
    LogTrace(fmt::format("[ApplicationResume] Application left at {}", *_leftTime));
}

void ApplicationResumeService::OnApplicationResume() {
    const DateTime now = GetEngine().Get<IClock>().UtcNow();
    LogTrace(fmt::format("[ApplicationResume] Application returned at {}", now));

    // Taken and cleared in one step, so that a second resume without another leaving does nothing.
    const auto leftTime = std::exchange(_leftTime, std::nullopt);
    // An absence of exactly 15 seconds still counts as short; one of 16 goes on.
    if (!leftTime || now - *leftTime <= LongestAbsence) return;

    LogTrace("[ApplicationResume] Redirecting to home scene ");
    Fire(EventNames::ApplicationResumeTimeOut);
    Fire(EventNames::OpenHomeScreen);
    GetService<ISocketService>().Disconnect();
}

} // namespace Game::Network
