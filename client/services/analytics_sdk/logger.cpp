#include "client/services/analytics_sdk/logger.h"

#include "client/services/analytics_sdk/analytics_host.h"
#include "client/services/analytics_sdk/main_loop/main_thread_request_queue.h"

namespace VelkorGameAnalyticsSDK {

void Logger::Write(std::string text) {
    _mainThread.ExecuteOnMainThread([&host = _host, text = std::move(text)] { host.WriteLine(text); });
}

void Logger::Error(std::string text) {
    _mainThread.ExecuteOnMainThread([&host = _host, text = std::move(text)] { host.WriteErrorLine(text); });
}

void Logger::Error(const std::exception& cause, std::string_view text) {
    Error(fmt::format("{}\n{}", text, cause.what()));
}

} // namespace VelkorGameAnalyticsSDK
