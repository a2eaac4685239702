#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Network {

/// Completes without waiting for the connection.
class ConnectSocketCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

class DisconnectSocketCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Only acknowledges the server's start of a game: it is the match driver that starts it.
class GameStartCommand final : public BaseCommand {
    void Execute(const Payload&) override { Completed(); }
};

} // namespace Game::Network
