/*
 * Adds the tutorial's mediators and view controllers to the caller's component table, one Add for
 * each type.
 */
#include "client/tutorial/tutorial_components.h"

#include "client/tutorial/briefing/in_game_tutorial_mediator.h"
#include "client/tutorial/finger/tutorial_layer_mediator.h"
#include "client/tutorial/guides/home_scene_tutorial_mediator.h"
#include "client/tutorial/guides/ladder_tutorial_mediator.h"

namespace Game::Tutorial {

void AddTutorialComponents(ComponentTable& components) {
    components.Add<TutorialLayerMediator>();
    components.Add<TutorialLayerViewController>();
    components.Add<InGameTutorialMediator>();
    components.Add<InGameTutorialViewController>();
    // This type has no include named after it; one of the headers above brings in its declaration.
    components.Add<BoosterBarUnlockViewController>();
    components.Add<HomeSceneTutorialMediator>();
    components.Add<LadderTutorialMediator>();
}

} // namespace Game::Tutorial
