#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Localization {

/// Changes the language, and the user's country with it.
class ChangeLocalizationCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Localization
