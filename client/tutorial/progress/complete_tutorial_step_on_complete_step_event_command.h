#pragma once

#include "client/framework/command/base_command.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Tutorial {

/// Completes the step that its event, a `StageStepKey`, names.
class CompleteTutorialStepOnCompleteStepEventCommand final : public BaseCommand {
    void Execute(const Payload& event) override {
        GetService<IGameTutorialService>().CompleteStep(event.As<StageStepKey>());
        Completed();
    }
};

} // namespace Game::Tutorial
