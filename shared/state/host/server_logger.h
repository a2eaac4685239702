#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/core/enumeration.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

ENUMERATION(LogLevel, Trace = 0, Analytics = 1, Info = 2, Error = 3);

/// Where the simulation's log goes. How a line is written is the host's business.
class IServerLogger {
public:
    virtual ~IServerLogger() = default;

    /// Lines below this level are dropped. It starts at Trace.
    void SetLogLevel(LogLevel level) { _level = level; }
    bool IsEnabled(LogLevel level) const { return level >= _level; }

    /// `identifier` names the caller; the simulation leaves it empty.
    void Log(LogLevel level, std::string_view message, std::string_view identifier = {}) {
        if (IsEnabled(level)) Write(level, message, identifier);
    }

    void LogInfo(std::string_view message, std::string_view identifier = {}) {
        Log(LogLevel::Info, message, identifier);
    }

    void LogError(std::string_view message, std::string_view identifier = {}) {
        Log(LogLevel::Error, message, identifier);
    }

    void LogTrace(std::string_view message, std::string_view identifier = {}) {
        Log(LogLevel::Trace, message, identifier);
    }

    // These three format their line only when its level is on.
    template <class... TArguments>
    void Trace(fmt::format_string<TArguments...> format, TArguments&&... arguments) {
        if (IsEnabled(LogLevel::Trace))
            Log(LogLevel::Trace, fmt::format(format, std::forward<TArguments>(arguments)...));
    }

    template <class... TArguments>
    void Info(fmt::format_string<TArguments...> format, TArguments&&... arguments) {
        if (IsEnabled(LogLevel::Info)) Log(LogLevel::Info, fmt::format(format, std::forward<TArguments>(arguments)...));
    }

    template <class... TArguments>
    void Error(fmt::format_string<TArguments...> format, TArguments&&... arguments) {
        if (IsEnabled(LogLevel::Error))
            Log(LogLevel::Error, fmt::format(format, std::forward<TArguments>(arguments)...));
    }

private:
    virtual void Write(LogLevel level, std::string_view message, std::string_view identifier) = 0;

    LogLevel _level = LogLevel::Trace;
};

} // namespace ZQ::Tessaro::SharedSimulation
