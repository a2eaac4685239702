#pragma once

#include <vector>

#include "client/game_state/game_context.h"

namespace ZQ::Tessaro::Shared {
struct DelayDefinitions;
}

namespace Game::Gameplay {

/// The queue of what the board has yet to show. The rules resolve a move at once; the player sees it event by event.
///
/// An event is an entity. It becomes current, waits, becomes active, lasts, and ends. One that lasts no longer than a
/// frame ends before any system has played it.
class BoardEventService {
public:
    BoardEventService(Engine& engine, GameContext& gameContext, const DelayDefinitions& delayDefinitions)
        : _engine(engine), _gameContext(gameContext), _delayDefinitions(delayDefinitions) {}

    void QueueSwitchEvent(PieceIndex sourceIndex, PieceIndex destinationIndex, bool isSuccess,
                          bool isSpecialPieceCombo);
    /// Throws for a pass of gravity that fills nothing.
    void QueueGravityEvent(SharedModel<GravityModel> gravityModel);
    void QueueMatchEvent(SharedModel<MatchGroupModel> matchGroupModel);
    void QueueTurnChangeEvent(bool isMyPlayer, bool isNewRound);
    void QueueGameFinishEvent(SharedModel<GameResultModel> gameResultModel);
    void QueueShuffleEvent(SharedModel<ShuffleResultModel> shuffleResultModel);
    void QueueBoosterAffectEvent(SharedModel<BoosterAffectModel> boosterAffectModel);
    void QueueTutorialMatchEvent(SharedModel<MatchGroupModel> matchGroupModel);
    void QueueSnapshotCheckEvent(SharedModel<SnapshotModel> snapshotModel);
    void QueueSpecialGiftsAddedEvent(SharedModel<std::vector<SpecialGiftModel>> addedSpecialGifts);

    bool IsEventInProgress() const;
    /// The current event counts as queued until it ends.
    bool IsEventQueueEmpty() const;

    /// Ends the current event, if any, and makes the oldest of the others current.
    void PlayNextEvent();
    /// Destroys every event, played or not.
    void ResetEventQueue();

    /// Without a current event these do nothing.
    void PauseCurrentEvent();
    void ContinueCurrentEvent();

private:
    GameEntity Queue(BoardEventType type, float delayBefore, float delayAfter);

    Engine& _engine;
    GameContext& _gameContext;
    const DelayDefinitions& _delayDefinitions;
};

/// Takes an event out of the queue.
void EndBoardEvent(const GameEntity& boardEvent);

} // namespace Game::Gameplay
