#include "client/services/analytics_sdk/session/session.h"

#include <algorithm>

#include "client/services/analytics_sdk/runtime.h"
#include "platform/core/clock.h"
#include "platform/core/guid.h"

namespace VelkorGameAnalyticsSDK {

using namespace Platform;

void Session::Start(const std::optional<SessionState>& stored) {
    if (!stored || stored->SessionId.empty()) return BeginNewSession();

    Become(*stored);
    _runtime.Log.DebugFormat("session {} is retrieved from the local storage ", stored->SessionId);
    Resume();
}

void Session::Pause() {
    _runtime.Log.DebugFormat("Pause is called");
    if (!_isPaused) SaveSession();
    _isPaused = true;
}

void Session::Resume() {
    const DateTime now = Now();
    if (!_state.StopTime) {
        _runtime.Log.DebugFormat("Call Resume() without calling Pause() first. But this can be valid opertion only "
                                 "when AnalyticsManager instance is created.");
    } else if (*_state.StopTime >= now) {
        _runtime.Log.Error("Session stop time is earlier than start time !");
    } else if (now - *_state.StopTime > _timeout) {
        _outputs.Record(SessionProgress::END);
        BeginNewSession();
        _runtime.Log.DebugFormat("New session is created {}", _state.SessionId);
    } else {
        _runtime.Log.DebugFormat("session is resumed {}", _state.SessionId);
    }
    Continue();
}

void Session::Continue() {
    SessionState state = _state;
    state.PreStartTime = Now();
    Become(std::move(state));
    _isPaused = false;
}

void Session::SaveSession() {
    const DateTime now = Now();
    // The time of day can be set back.
    const TimeSpan active = std::max(now - _state.PreStartTime, TimeSpan::zero());

    SessionState state = _state;
    state.StopTime = state.PreStartTime = now;
    state.Duration += std::chrono::round<std::chrono::milliseconds>(active).count();
    Become(std::move(state));
    _outputs.Save(_state);
}

SessionState Session::State() const {
    const std::scoped_lock lock(_mutex);
    return _state;
}

void Session::BeginNewSession() {
    const DateTime now = Now();
    Become({.StartTime = now, .PreStartTime = now, .SessionId = Guid::NewGuid().ToString()});
    _outputs.Record(SessionProgress::START);
    // Otherwise a run that is killed early would leave the ended session in the file, to be ended again.
    SaveSession();
}

void Session::Become(SessionState state) {
    const std::scoped_lock lock(_mutex);
    _state = std::move(state);
}

DateTime Session::Now() const {
    return _runtime.Clock.UtcNow();
}

} // namespace VelkorGameAnalyticsSDK
