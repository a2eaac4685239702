/*
 * Takes the player through two tutorial steps on the booster panel. Creation completes the first
 * step and starts a task that previews Thunder's card and points a finger at its play button. The
 * event for a chosen booster completes the second step and hides the finger.
 */
#include "client/screens/meta/booster_selection/booster_selection_tutorial_mediator.h"

#include "client/app/names/event_names.h"
#include "client/tutorial/finger/finger_events.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {

void BoosterSelectionTutorialMediator::OnCreate() {
    // Subscribed before the early return below, so a player whose preview step is not due can
    // still complete the choice.
    Subscribe(EventNames::UserBoosterChose, &BoosterSelectionTutorialMediator::OnBoosterChose);

    auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    if (!tutorial.AreRequirementsMet(Tutorial::Steps::PreviewBooster)) return;
    tutorial.CompleteStep(Tutorial::Steps::PreviewBooster);
    PointAtThunder();
}

Task BoosterSelectionTutorialMediator::PointAtThunder() {
    co_await NextFrame();
    BoosterCardViewController* card = _panel->FindCard(BoosterType::Thunder);
    if (!card) co_return;

    _panel->OnPreviewClicked(card);
    const auto& variables = Tutorial::TutorialVariables::Instance(GetEngine());
    Fire(EventNames::ShowTutorialFinger,
         Tutorial::ShowFingerEvent{variables.BoosterSelectionPlayButtonFingerOffset, variables.GenericFingerRotation,
                                   card->PlayButton()});
}

// The choice of another booster counts as well, since the handler does not ask which one was
// taken.
void BoosterSelectionTutorialMediator::OnBoosterChose() {
    auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    if (!tutorial.AreRequirementsMet(Tutorial::Steps::ChooseBooster)) return;
    tutorial.CompleteStep(Tutorial::Steps::ChooseBooster);
    Fire(EventNames::HideTutorialFinger);
}

} // namespace Game::Screens
