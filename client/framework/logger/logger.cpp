#include "client/framework/logger/logger.h"

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/engine/engine.h"

namespace Com::Orbelin::Framework {

void Logger::Log(LogLevel type, std::string_view message, std::string_view filter) {
    if (_level > type) return;

    const Seconds sinceStart = GetEngine().Get<IClock>().Elapsed();
    const std::string line = fmt::format("  {} : {} \ntime : {}\nCPAPI:{{\"cmd\":\"Filter\", \"name\":\"{}\"}}", type,
                                         message, sinceStart.count(), filter);
    GetEngine().Log().Write(type == LogLevel::Error ? Severity::Error : Severity::Info, line);
}

} // namespace Com::Orbelin::Framework
