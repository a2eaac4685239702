#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Screens {

/// Answers "SocketGameEnd": stores a provisional result, which stands until the one with the rewards arrives.
class SocketGameEndReceivedCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Answers "SocketGameEndResult": stores the result, and takes the user's new holdings from it.
class GameEndResultReceivedCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Answers "EndGame".
class OpenGameEndScreenCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Screens
