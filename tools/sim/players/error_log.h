#pragma once

#include <string>
#include <vector>

#include "shared/state/host/server_logger.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

/// Keeps a simulation's errors, and spares it the formatting of every other line.
class ErrorLog final : public IServerLogger {
public:
    ErrorLog() { SetLogLevel(LogLevel::Error); }

    std::vector<std::string> Lines;

private:
    void Write(LogLevel, std::string_view message, std::string_view) override { Lines.emplace_back(message); }
};

} // namespace GlimoraSim
