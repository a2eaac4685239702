#pragma once

#include <string_view>

#include "platform/core/enumeration.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

ENUMERATION(LogLevel, Trace = 0, Analytics = 1, Info = 2, Error = 3);

/// Where the simulation's log goes. Whether and how a line is written is the host's business.
class IServerLogger {
public:
    virtual ~IServerLogger() = default;

    /// Lines below this level are dropped.
    virtual void SetLogLevel(LogLevel level) = 0;

    /// `identifier` names the caller; the simulation leaves it empty.
    void Log(LogLevel level, std::string_view message, std::string_view identifier = {}) {
        Write(level, message, identifier);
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

private:
    virtual void Write(LogLevel level, std::string_view message, std::string_view identifier) = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
