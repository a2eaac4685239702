/*
 * Completes the tutorial step that a press of Play fulfils and returns where that press leads, so
 * calling it changes the tutorial's progress.
 */
#include "client/screens/meta/home/play_choice.h"

#include "client/app/names/event_names.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Screens {

PlayLeadsTo TakePlayStep(const IEventLayer& client) {
    using namespace Tutorial::Steps;
    auto& tutorial = client.GetService<Tutorial::IGameTutorialService>();

    // The very first game is played without a booster.
    if (tutorial.AreRequirementsMet(PressPlay)) {
        tutorial.CompleteStep(PressPlay);
        client.Fire(EventNames::HideTutorialFinger);
        return PlayLeadsTo::Search;
    }

    // This step does not change the destination: the booster choice follows whether or not it was
    // due.
    if (tutorial.AreRequirementsMet(PressPlayAgain)) tutorial.CompleteStep(PressPlayAgain);
    return PlayLeadsTo::BoosterChoice;
}

} // namespace Game::Screens
