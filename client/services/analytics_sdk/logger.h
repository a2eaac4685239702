#pragma once

#include <atomic>
#include <exception>
#include <string>

#include <fmt/format.h>

namespace VelkorGameAnalyticsSDK {

class IAnalyticsHost;
class MainThreadRequestQueue;

/// The SDK's log, for any thread. A worker's lines reach the host through the main loop.
class Logger {
public:
    Logger(IAnalyticsHost& host, MainThreadRequestQueue& mainThread) : _host(host), _mainThread(mainThread) {}

    /// Errors are written either way.
    void SetDebugLogEnabled(bool isEnabled) { _isDebugEnabled = isEnabled; }

    template <class... Values>
    void DebugFormat(fmt::format_string<Values...> format, Values&&... values) {
        if (_isDebugEnabled) Write(fmt::format(format, std::forward<Values>(values)...));
    }

    void Write(std::string text);
    void Error(std::string text);
    void Error(const std::exception& cause, std::string_view text);

private:
    IAnalyticsHost& _host;
    MainThreadRequestQueue& _mainThread;
    std::atomic<bool> _isDebugEnabled = false;
};

} // namespace VelkorGameAnalyticsSDK
