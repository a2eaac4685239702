/*
 * Runs the briefings shown during a match. OnCreate sets up the view for the steps that are due
 * and may start a tool briefing, while OnEnable subscribes to the events of the board. A match
 * briefing pauses the board, opens the panel, shows its text for a while, then closes the panel
 * and lets the board go on. Both kinds use the same panel, so they wait for each other through its
 * background object and _isToolBriefingOpen.
 */
#include "client/tutorial/briefing/in_game_tutorial_mediator.h"

#include "client/app/names/event_names.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "platform/engine/task/waits.h"

namespace Game::Tutorial {
namespace {

constexpr float ToolBriefingStartDelay = 5;

} // namespace

void InGameTutorialMediator::OnCreate() {
    if (Progress().AreRequirementsMet(Steps::OpenFirstGame)) {
        _view->LockBoosters();
        _view->HideTools();
        Progress().CompleteStep(Steps::OpenFirstGame);
    }
    // The step is checked here, when subscribing, and not in the handler as for the other matches.
    if (Progress().AreRequirementsMet(Steps::RivalFirstMatch))
        Subscribe(EventNames::OnRivalFirstMatch, &InGameTutorialMediator::OnRivalFirstMatch);

    if (Progress().AreRequirementsMet(Steps::OpenBoosterGame)) {
        // The boosters are locked first so that the animation has a lock to remove.
        _view->LockBoosters();
        _view->HideTools();
        _view->UnlockBoostersWithAnimation();
        Progress().CompleteStep(Steps::OpenBoosterGame);
    }

    // At most one tool briefing starts here, and the hammer goes first. The task is not awaited,
    // so OnCreate returns while the briefing is still waiting.
    if (Progress().AreRequirementsMet(Steps::HammerBriefing))
        BriefTool(&InGameTutorialViewController::ShowHammerTool, Steps::HammerBriefing);
    else if (Progress().AreRequirementsMet(Steps::ShuffleBriefing))
        BriefTool(&InGameTutorialViewController::ShowShuffleTool, Steps::ShuffleBriefing);
}

// These subscriptions do not depend on progress: the handlers for matches and extra moves check
// their own step when the event comes.
void InGameTutorialMediator::OnEnable() {
    Subscribe(EventNames::TutorialBlueMatch, &InGameTutorialMediator::OnBlueMatch);
    Subscribe(EventNames::TutorialRedMatch, &InGameTutorialMediator::OnRedMatch);
    Subscribe(EventNames::HardExtraMoveOccured, &InGameTutorialMediator::OnHardExtraMove);
    Subscribe(EventNames::SoftExtraMoveOccured, &InGameTutorialMediator::OnSoftExtraMove);
    Subscribe(EventNames::TutorialSpecialPieceCreated, &InGameTutorialMediator::OnSpecialPieceCreated);
}

Task InGameTutorialMediator::OnRivalFirstMatch(TutorialMatchEvent match) {
    co_await OpenBriefing();
    _view->ShowOnePointText(match);
    co_await Delay(BriefingDelay());

    CloseBriefing();
    Progress().CompleteStep(Steps::RivalFirstMatch);
}

Task InGameTutorialMediator::OnBlueMatch(TutorialMatchEvent match) {
    if (!Progress().AreRequirementsMet(Steps::BlueMatch)) co_return;
    // Completed before the first wait, so the move hint is over as soon as the match is made,
    // however long the briefing takes.
    Progress().CompleteStep(Steps::BlueMoveHint);

    co_await OpenBriefing();
    _view->ShowBlueMatchText(match);
    _view->ShowPlayBoosterBarOnTutorialLayer();
    co_await Delay(BriefingDelay());

    // Undoes the move to the tutorial layer made above. The two calls must stay paired, or the bar
    // would remain on that layer after the panel has gone.
    _view->ReturnPlayerBoosterBarToDefaultLayer();
    CloseBriefing();
    Progress().CompleteStep(Steps::BlueMatch);
}

Task InGameTutorialMediator::OnRedMatch(TutorialMatchEvent match) {
    if (!Progress().AreRequirementsMet(Steps::RedMatch)) co_return;

    co_await OpenBriefing();
    _view->ShowRedMatchText(match);
    _view->ShowRivalBoosterBarOnTutorialLayer();
    co_await Delay(BriefingDelay());

    _view->ReturnRivalBoosterBarToDefaultLayer();
    CloseBriefing();
    Progress().CompleteStep(Steps::RedMatch);
}

Task InGameTutorialMediator::OnHardExtraMove(TutorialMatchEvent match) {
    if (!Progress().AreRequirementsMet(Steps::HardExtraMove)) co_return;

    co_await OpenBriefing();
    _view->ShowExtraMoveMatchText(match);
    _view->ShowMoveCountsOnTutorialLayer();
    co_await Delay(BriefingDelay());

    _view->HideExtraMoveMatchText();
    _view->HideMoveCountsOnTutorialLayer();
    CloseBriefing();
    Progress().CompleteStep(Steps::HardExtraMove);
}

Task InGameTutorialMediator::OnSoftExtraMove(TutorialMatchEvent match) {
    if (!Progress().AreRequirementsMet(Steps::SoftExtraMove)) co_return;

    co_await OpenBriefing(/*lightFade=*/true);
    _view->ShowExtraMoveMatchText(match);
    // A light briefing stays for half the usual time: a BriefingDelay of 4 gives 2 here.
    co_await Delay(BriefingDelay() / 2);

    _view->HideExtraMoveMatchText();
    CloseBriefing();
    // The step stays open until the last of the light briefings. With SoftExtraMoveBriefings at 2,
    // a count of 1 leaves it open and a count of 2 completes it.
    if (match.ShowedCount >= SoftExtraMoveBriefings) Progress().CompleteStep(Steps::SoftExtraMove);
}

// No step is checked or completed here, so each event opens a briefing, and how often that happens
// is up to the sender.
Task InGameTutorialMediator::OnSpecialPieceCreated(TutorialSpecialPieceCreatedEvent created) {
    co_await OpenBriefing();
    _view->ShowSpecialPieceContentByType(created);
    co_await Delay(BriefingDelay());

    CloseBriefing();
}

// Shows the tool in two phases, with true before the waits and with false once the panel is open.
// The method does not close the panel itself: it waits until the background object is inactive,
// and only then completes the step.
Task InGameTutorialMediator::BriefTool(ShowTool showTool, StageStepKey step) {
    const auto isPanelGone = [this] { return !_view->GetFadeBackgroundObject().IsActive(); };

    std::invoke(showTool, *_view, true);
    co_await Delay(ToolBriefingStartDelay);
    // A quick player's first match may be on the panel by now.
    co_await Until(isPanelGone);

    Fire(EventNames::BriefPanelOpened);
    _view->BriefPanelFadeIn(/*lightFade=*/false);
    std::invoke(showTool, *_view, false);
    // No wait stands between the fade-in and this line, so a match briefing cannot slip in before
    // the flag is set.
    _isToolBriefingOpen = true;
    co_await Until(isPanelGone);
    _isToolBriefingOpen = false;

    Progress().CompleteStep(step);
}

// The board is paused before the wait, so that it also stands still while a tool briefing is being
// finished. Each call needs a CloseBriefing after it, since that is what lets the board continue.
Task InGameTutorialMediator::OpenBriefing(bool lightFade) {
    Fire(EventNames::PauseCurrentBoardEvent);
    const auto isToolBriefingOver = [this] { return !_isToolBriefingOpen; };
    co_await Until(isToolBriefingOver);

    Fire(EventNames::BriefPanelOpened);
    _view->BriefPanelFadeIn(lightFade);
}

void InGameTutorialMediator::CloseBriefing() {
    _view->BriefPanelFadeOut();
    Fire(EventNames::ContinueCurrentBoardEvent);
}

// Read anew for each briefing, so a changed value takes effect from the next one.
float InGameTutorialMediator::BriefingDelay() const {
    return TutorialVariables::Instance(GetEngine()).BriefingDelay;
}

} // namespace Game::Tutorial
