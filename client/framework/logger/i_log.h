#pragma once

#include <string_view>

#include "client/framework/locator/i_service.h"
#include "platform/core/enumeration.h"

namespace Com::Orbelin::Framework {

ENUMERATION(LogLevel, Trace, Analytics, Info, Error);

/// The client's log. A message is written as it is, never as a format; the filter is a word to group lines by.
class ILog : public IService {
public:
    /// Lines below the level are dropped.
    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void Log(LogLevel type, std::string_view message, std::string_view filter = {}) = 0;

    void LogTrace(std::string_view message, std::string_view filter = {}) { Log(LogLevel::Trace, message, filter); }
    void LogInfo(std::string_view message, std::string_view filter = {}) { Log(LogLevel::Info, message, filter); }
    void LogError(std::string_view message, std::string_view filter = {}) { Log(LogLevel::Error, message, filter); }
};

} // namespace Com::Orbelin::Framework
