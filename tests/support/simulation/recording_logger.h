/*
 * Stores logged messages in order, so that a test can look at them afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "shared/state/host/server_logger.h"

namespace Testing {

/// Keeps what a simulation logs.
class RecordingLogger final : public ZQ::Tessaro::SharedSimulation::IServerLogger {
public:
    /// Of every level.
    std::vector<std::string> Lines;
    std::vector<std::string> Errors;

private:
    using LogLevel = ZQ::Tessaro::SharedSimulation::LogLevel;

    // An error goes into both lists. The last argument is not kept.
    void Write(LogLevel level, std::string_view message, std::string_view) override {
        Lines.emplace_back(message);
        if (level == LogLevel::Error) Errors.emplace_back(message);
    }
};

} // namespace Testing
