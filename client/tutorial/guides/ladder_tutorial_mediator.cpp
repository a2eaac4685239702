/*
 * Walks the player through claiming the first ladder reward and closing the ladder. Whenever the
 * ladder is laid out, CheckForTutorial looks at both steps. The claim path freezes the first
 * studio's layout and forces the finger; the click on the claim button then completes the step,
 * hides the finger and turns the layout back on.
 */
#include "client/tutorial/guides/ladder_tutorial_mediator.h"

#include "client/app/names/event_names.h"
#include "client/tutorial/finger/finger_events.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Tutorial {

void LadderTutorialMediator::OnCreate() {
    _ladder->LaidOut.Connect(*this, &LadderTutorialMediator::CheckForTutorial);
}

void LadderTutorialMediator::CheckForTutorial(const Ladder::CheckpointElements& checkpoints,
                                              const Ladder::StudioElements& studios) {
    const auto& tutorial = GetService<IGameTutorialService>();
    // The reward is checked first because completing it without a claim may let the second check
    // point at the close button at once.
    if (tutorial.AreRequirementsMet(Steps::ClaimFirstReward)) {
        // With nothing to claim, the blocker would never go.
        const bool canClaim = !checkpoints.empty() && checkpoints.front()->IsClaimable();
        // Only the chosen branch is evaluated, so front() and at(0) are not reached when there are
        // no checkpoints. A claimable checkpoint needs at least one studio beside it.
        canClaim ? ForceFirstReward(*checkpoints.front(), *studios.at(0)) : CompleteFirstReward();
    }
    if (tutorial.AreRequirementsMet(Steps::CloseLadder)) PointAtCloseButton();
}

void LadderTutorialMediator::ForceFirstReward(Ladder::LadderCheckpointMediator& checkpoint,
                                              Ladder::LadderStudioMediator& studio) {
    // The studio must not close the gap that the raised checkpoint leaves.
    _firstStudio = studio.Object();
    SetStudioLayoutEnabled(false);

    Fire(EventNames::ForceShowTutorialFinger,
         ShowFingerEvent{ShareOfScreen(_firstRewardClaimRewardWidthRatio, _firstRewardClaimRewardHeightRatio),
                         TutorialVariables::Instance(GetEngine()).GenericFingerRotation, checkpoint.Object()});
    checkpoint.GetClaimButton().Clicked.Connect(*this, &LadderTutorialMediator::OnFirstRewardClaimed);
}

void LadderTutorialMediator::OnFirstRewardClaimed() {
    CompleteFirstReward();
    Fire(EventNames::HideForcedTutorialFinger);
    // Undoes the freeze from ForceFirstReward, which has set _firstStudio by now; the main
    // content's fitter and group are switched on as well.
    SetStudioLayoutEnabled(true);
    _mainContentSizeFitter->SetEnabled(true);
    _mainVerticalLayoutGroup->SetEnabled(true);
}

void LadderTutorialMediator::CompleteFirstReward() {
    auto& tutorial = GetService<IGameTutorialService>();
    // Reached after a claim and also when there is nothing to claim; both ways save the progress
    // at once.
    tutorial.CompleteStep(Steps::ClaimFirstReward);
    tutorial.SaveData();
}

void LadderTutorialMediator::PointAtCloseButton() {
    Fire(EventNames::ShowTutorialFinger,
         ShowFingerEvent{ShareOfScreen(_ladderBackButtonWidthRatio, _ladderBackButtonHeightRatio),
                         TutorialVariables::Instance(GetEngine()).LadderBackButtonFingerRotation,
                         _ladderCloseButton->Object()});
    _ladderCloseButton->Clicked.Connect(
        *this, [this] { GetService<IGameTutorialService>().CompleteStep(Steps::CloseLadder); });
}

void LadderTutorialMediator::SetStudioLayoutEnabled(bool isEnabled) {
    _firstStudio->Get<SizeFitter>().SetEnabled(isEnabled);
    _firstStudio->Get<LayoutGroup>().SetEnabled(isEnabled);
}

Vector2 LadderTutorialMediator::ShareOfScreen(float widthRatio, float heightRatio) const {
    // On a ladder of 1000 by 2000, the ratios 0.43 and -0.1 give an offset of (430, -200).
    return RectTransform::Of(_ladder->Object()).Size() * Vector2{widthRatio, heightRatio};
}

} // namespace Game::Tutorial
