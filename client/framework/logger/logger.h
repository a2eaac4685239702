#pragma once

#include "client/framework/locator/base_service.h"
#include "client/framework/logger/i_log.h"

namespace Com::Orbelin::Framework {

/// Stamps each line with the seconds on the engine's `IClock`, and hands it to the engine's log.
class Logger final : public BaseService, public ILog {
public:
    void SetLogLevel(LogLevel level) override { _level = level; }
    void Log(LogLevel type, std::string_view message, std::string_view filter) override;

private:
    LogLevel _level = LogLevel::Trace;
};

} // namespace Com::Orbelin::Framework
