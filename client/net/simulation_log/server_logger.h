#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "shared/state/host/server_logger.h"

namespace Game::Server {

/// Writes a simulation's lines, errors too, to the engine's normal log.
class ServerLogger final : public ZQ::Tessaro::SharedSimulation::IServerLogger {
public:
    using Level = ZQ::Tessaro::SharedSimulation::LogLevel;

    explicit ServerLogger(Engine& engine) : _engine(engine) {}

private:
    void Write(Level level, std::string_view message, std::string_view identifier) override;

    Engine& _engine;
};

} // namespace Game::Server
