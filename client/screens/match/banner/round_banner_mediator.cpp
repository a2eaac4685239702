/*
 * Turns match events into calls on the banner's view, and passes the view's AlmostClosed signal on
 * as an event. A turn change opens the banner in both kinds of game; the events that close or
 * synchronize it matter in online games alone. OnCreate has to run before OnEnable, which reads
 * the game kind stored there.
 */
#include "client/screens/match/banner/round_banner_mediator.h"

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "platform/core/truth_text.h"

namespace Game::Screens {

void RoundBannerMediator::OnCreate() {
    _isSinglePlayerGame = GetService<Gameplay::IGameDefinitionService>().IsSinglePlayerGame();
    // Connected here and not in OnEnable, so that enabling again does not connect it twice.
    _viewController->AlmostClosed.Connect(*this, &RoundBannerMediator::OnRoundAnimationAlmostCompleted);
}

void RoundBannerMediator::OnEnable() {
    Subscribe(EventNames::ChangeTurn, &RoundBannerMediator::OnChangeTurn);
    // In a single-player game the view closes each announcement by itself, so it needs no outside
    // signal.
    if (!_isSinglePlayerGame) {
        Subscribe(EventNames::TurnStarted, &RoundBannerMediator::OnTurnStarted);
        Subscribe(EventNames::HideRoundBanner, &RoundBannerMediator::OnHideRoundBanner);
        Subscribe(EventNames::TurnSynced, &RoundBannerMediator::OnTurnSynced);
    }
    _viewController->Initialize(_isSinglePlayerGame);
}

Task RoundBannerMediator::ShowWaiting(float startDelay) {
    co_await DisplayDelay(startDelay);
    _viewController->PlayStartAnimation();
}

void RoundBannerMediator::OnChangeTurn(const Gameplay::TurnChangedEvent& turn) {
    LogInfo("-TURN- OPEN");
    _viewController->OpenBanner(turn);
}

void RoundBannerMediator::OnTurnStarted() {
    LogInfo("-TURN- CLOSE");
    _viewController->CloseBanner();
}

void RoundBannerMediator::OnHideRoundBanner() {
    LogInfo("-TURN- HIDE BANNER");
    _viewController->CloseBannerFastly();
}

void RoundBannerMediator::OnTurnSynced(const Gameplay::TurnSyncedEvent& turn) {
    LogInfo(fmt::format("-TURN- SYNCED RECEIVED{} {} {} {}", TruthText(turn.IsTurnStarted),
                        TruthText(turn.IsTurnFinished), turn.CurrentRound, TruthText(turn.IsPlayerTurn)));
    // A turn that already runs needs no announcement, so the banner goes without animation.
    // Otherwise the start is still to come, and the view is told to expect it.
    if (turn.IsTurnStarted) {
        LogInfo("-TURN- INSTANTLY CLOSE BANNER");
        _viewController->CloseBannerInstantly();
    } else {
        _viewController->ExpectTurnStart();
    }
}

void RoundBannerMediator::OnRoundAnimationAlmostCompleted() {
    Fire(EventNames::RoundBannerAnimationCompleted);
}

} // namespace Game::Screens
