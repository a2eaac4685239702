#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include "client/services/analytics_sdk/event/model_event.h"
#include "client/services/analytics_sdk/session/session_state.h"

namespace VelkorGameAnalyticsSDK {

struct Runtime;

/// One stretch of use, across pauses and restarts that are short enough. Only the main loop changes it.
class Session {
public:
    struct Outputs {
        std::function<void(SessionProgress)> Record;
        std::function<void(const SessionState&)> Save;
    };

    Session(Runtime& runtime, std::chrono::seconds timeout, Outputs outputs)
        : _runtime(runtime), _timeout(timeout), _outputs(std::move(outputs)) {}

    /// Resumes the session of the last run, or begins the first.
    void Start(const std::optional<SessionState>& stored);
    /// Harmless when repeated.
    void Pause();
    /// After more than the time-out, ends the session and begins the next.
    void Resume();
    /// Counts active time from now on, however long the pause was.
    void Continue();
    void SaveSession();

    bool IsPaused() const { return _isPaused; }
    /// For any thread.
    SessionState State() const;

private:
    void BeginNewSession();
    void Become(SessionState state);
    Platform::DateTime Now() const;

    Runtime& _runtime;
    std::chrono::seconds _timeout;
    Outputs _outputs;
    mutable std::mutex _mutex;
    SessionState _state;
    bool _isPaused = false;
};

} // namespace VelkorGameAnalyticsSDK
