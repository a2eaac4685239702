#pragma once

#include <functional>
#include <mutex>
#include <string_view>

namespace Platform::Engine {

enum class Severity { Info, Warning, Error };

/// Takes one entry at a time, never two at once.
using LogSink = std::function<void(Severity, std::string_view text)>;

/// Writes errors to standard error and the rest to standard output, flushing each, also into a file or a pipe.
void WriteToConsole(Severity severity, std::string_view text);

/// The engine's log. Any thread may write to it.
class EngineLog {
public:
    explicit EngineLog(LogSink sink) : _sink(std::move(sink)) {}

    void Write(Severity severity, std::string_view text);
    void Info(std::string_view text) { Write(Severity::Info, text); }
    void Warning(std::string_view text) { Write(Severity::Warning, text); }
    void Error(std::string_view text) { Write(Severity::Error, text); }

    /// Logs the exception being handled; call it in a `catch`.
    void CurrentException(std::string_view where);

    /// Runs a callback. If it throws, that is logged and the caller goes on.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (...) {
            CurrentException("a callback");
        }
    }

private:
    LogSink _sink;
    std::mutex _mutex;
};

} // namespace Platform::Engine
