/*
 * Instantiates one visual effect template for each different booster type among the players'
 * selections.
 */
#include "client/board_view/booster_animations/user_booster_loader_mediator.h"

#include <set>

#include "client/app/data/booster_variables.h"
#include "client/match/definition/i_game_definition_service.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {

void UserBoosterLoaderMediator::LoadPlayersBoosters() {
    const auto& boosters = Containers::BoosterVariables::Instance(GetEngine());
    std::set<BoosterType> loaded;
    for (const PlayerModel& player : GetService<IGameDefinitionService>().Players()) {
        const auto& booster = player.SelectedBoosterModel;
        // A player without a booster is skipped. insert reports false for a type already in the
        // set, so two players with the same booster share one animation.
        if (!booster || !loaded.insert(booster->BoosterType).second) continue;

        GetEngine().Assets().GetTemplate(boosters.GetVfxPathByBoosterType(booster->BoosterType)).Instantiate(Object());
    }
}

} // namespace Game::Gameplay
