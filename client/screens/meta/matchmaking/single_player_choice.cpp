/*
 * Decides from the tutorial's progress and one stored preference whether the next game is a
 * single-player one, and sets that game up. The set-up is a chain of early returns, so the order
 * of its tests is the order of priority.
 */
#include "client/screens/meta/matchmaking/single_player_choice.h"

#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Screens {

using namespace Tutorial;

bool IsNextGameSinglePlayer(const IServiceLayer& client) {
    const auto& tutorial = client.GetService<IGameTutorialService>();
    // The preference is read last, and only if no tutorial condition has already answered yes.
    return tutorial.AreRequirementsMet(Steps::FindFirstGame) || tutorial.AreRequirementsMet(Steps::PreviewBooster) ||
           !tutorial.IsStageComplete(Stages::Tools) ||
           client.GetService<IPersistenceService>().GetInt(SinglePlayerModeKey) == 1;
}

void SetUpSinglePlayerGame(const IServiceLayer& client) {
    const auto& tutorial = client.GetService<IGameTutorialService>();
    auto& setUp = client.GetService<Gameplay::IGameDefinitionService>();
    const auto teach = [&setUp](const char* gameCode, bool doesLocalPlayerStart) {
        setUp.SetNewTutorialGameData(gameCode, doesLocalPlayerStart, std::nullopt);
    };

    if (tutorial.AreRequirementsMet(Steps::FindFirstGame)) return teach("tutorial1001", false);
    if (tutorial.AreRequirementsMet(Steps::ChooseBooster)) return teach("tutorial1002", true);
    // With the Tools stage complete and no earlier step due, the bot game follows, also when the
    // preference alone chose single player.
    if (tutorial.IsStageComplete(Stages::Tools)) return setUp.SetNewSinglePlayerGameData(GameMode::SpecialGifts);
    // Reached only while the Tools stage is incomplete.
    teach(tutorial.IsStepComplete(Steps::RivalUsesHammer) ? "tutorial1004" : "tutorial1003", true);
}

} // namespace Game::Screens
