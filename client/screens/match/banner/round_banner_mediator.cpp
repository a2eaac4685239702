#include "client/screens/match/banner/round_banner_mediator.h"

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "shared/state/host/server_logger.h"

namespace Game::Screens {

void RoundBannerMediator::OnCreate() {
    _isSinglePlayerGame = GetService<Gameplay::IGameDefinitionService>().IsSinglePlayerGame();
    _viewController->AlmostClosed.Connect(*this, &RoundBannerMediator::OnRoundAnimationAlmostCompleted);
}

void RoundBannerMediator::OnEnable() {
    Subscribe(EventNames::ChangeTurn, &RoundBannerMediator::OnChangeTurn);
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
    using ZQ::Tessaro::SharedSimulation::TrueOrFalse;
    LogInfo(fmt::format("-TURN- SYNCED RECEIVED{} {} {} {}", TrueOrFalse(turn.IsTurnStarted),
                        TrueOrFalse(turn.IsTurnFinished), turn.CurrentRound, TrueOrFalse(turn.IsPlayerTurn)));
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
