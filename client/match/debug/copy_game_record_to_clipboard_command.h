#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game::Gameplay {

/// Copies the record of the latest match, or an empty text. It is run by hand, and never completes.
class CopyGameRecordToClipboardCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Gameplay
