/*
 * Runs a lone authority: each tick advances the simulation by one fixed step, then drains its
 * messages until none is left.
 */
#include "tools/sim/players/local_game.h"

namespace GlimoraSim {

using enum GameplayMessageType;

bool IsFromTimer(const GameplayMessage& message) {
    return message.Type() == TurnTimerChanged || message.Type() == TurnDelayChanged ||
           message.Type() == SendTimeSnapshot;
}

LocalGame::LocalGame(const MatchTerms& terms, IServerLogger& logger, ITutorialService* tutorialService)
    : _authority(terms, MatchSide::Authority, logger, tutorialService) {
    // Messages are taken out only in `Tick`, so an `OnMessage` set after construction still sees
    // what the start brings about.
    Send(GameplayMessage::Of<StartGame>());
}

void LocalGame::Tick() {
    _authority.Tick(AuthorityStep);
    while (const auto message = _authority.TakeMessage()) {
        // Nobody else reports ready, so the game answers a finished turn itself.
        if (message->Type() == TurnFinished) Send(GameplayMessage::Of<SetPlayersReadyForTurnStartOnSinglePlayer>());
        if (message->Type() == GameFinished) _isOver = true;
        if (OnMessage) OnMessage(*message);
    }
}

} // namespace GlimoraSim
