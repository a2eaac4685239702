/*
 * Takes a shuffle from its message to the board and back to play. The message is only queued as a
 * board event. Once that event becomes current, interaction is locked, the pieces get their new
 * cells and their views set off, and a delayed `ShuffleCompleted` is created. That event is what
 * lifts the lock again, so a shuffle that starts must also schedule it.
 */
#include "client/board_view/shuffle/shuffle_systems.h"

#include "client/app/data/piece_variables_container.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/board_view/shuffle/shuffle_events.h"
#include "client/match/delayed_events/delayed_events.h"
#include "client/match/simulation/visual_system.h"
#include "client/match/tools/tool_events.h"
#include "shared/state/board/shuffle_result_model.h"

namespace Game::Gameplay {
namespace {

/// How long the board stays locked, as a multiple of the pieces' move.
constexpr float LockPerMoveDuration = 1.25f;

class QueueShuffleOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::BoardShuffled> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<ShuffleResultModel>& shuffle) override {
        BoardEvents().QueueShuffleEvent(shuffle);
    }
};

/// Runs when a shuffle becomes the current board event, without waiting for it to turn active.
class ShuffleStartSystem : public ReactiveSystem {
public:
    explicit ShuffleStartSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentBoardEvent())) {}

private:
    // The trigger fires for whatever board event becomes current, switches included, so the kind
    // has to be checked here.
    bool Filter(GameEntity entity) final { return entity.isCurrentBoardEvent() && entity.hasShuffleEventInfo(); }
};

class ProcessShuffleBoardEventSystem final : public ShuffleStartSystem {
public:
    using ShuffleStartSystem::ShuffleStartSystem;

private:
    void Execute(Entities boardEvents) override {
        const SharedModel<ShuffleResultModel> shuffle = boardEvents.front().shuffleEventInfo().ShuffleResult;
        Context().isInteractionLock(true);
        Fire(EventNames::ShuffleResultReceived, ShuffleResultReceivedEvent{shuffle->IsAutoShuffle});
        for (const PieceInfoModel& piece : shuffle->Pieces) Move(piece);

        const float moveSeconds = Containers::PieceVariablesContainer::Instance(GetEngine()).ShuffleMoveDuration;
        // The lock outlasts the move by a quarter: a move of 0.8 seconds gives an event after 1
        // second. Whose turn it is gets read now, at the start of the shuffle, and not when the
        // event arrives.
        CreateDelayedEvent(Context(), EventNames::ShuffleCompleted,
                           ShuffleCompletedEvent{IsMyTurn(Context()), shuffle->IsAutoShuffle},
                           moveSeconds * LockPerMoveDuration);
    }

    void Move(const PieceInfoModel& model) const {
        const GameEntity piece = PieceExtensions::FindPiece(Context(), model.Id, *this);
        // A piece that is not found is passed over, and the others still move.
        if (!piece) return;

        // Whoever is put out gets a cell again when its own turn comes.
        const GameEntity holder = Context().GetEntityWithPieceIndex(model.PieceIndex);
        // Keeps two pieces from sharing a cell while the cells are handed out one by one. Say
        // piece 1 goes from A to B and piece 2 from B to A: piece 1 takes B and leaves piece 2
        // without a cell, then piece 2 finds A free and takes it. This relies on the result
        // listing each piece that is put out.
        if (holder) holder.RemovePieceIndex();
        piece.ReplacePieceIndex(model.PieceIndex);

        if (PieceController* view = PieceController::Of(piece)) {
            // The holder was looked up before the cells changed, so finding the piece itself there
            // means that it keeps its cell and is to go by way of the middle.
            view->ShuffleMove(PositionHelper::GetPositionForPieceIndex(GetEngine(), model.PieceIndex), holder == piece);
        }
    }
};

class LockInputOnShuffleStartSystem final : public ShuffleStartSystem {
public:
    using ShuffleStartSystem::ShuffleStartSystem;

private:
    void Execute(Entities) override {
        Context().isInteractionLock(true);
        LogInfo("Locking input on shuffle start");
    }
};

class UnlockInputOnShuffleCompletedSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        // Subscribes once, when the systems are initialised, and serves each shuffle after that,
        // automatic or not.
        Subscribe(EventNames::ShuffleCompleted, [this] {
            Context().isInteractionLock(false);
            LogInfo("Unlocking input on shuffle end");
        });
    }
};

} // namespace

ShuffleSystems::ShuffleSystems(const VisualServices& services) {
    Add<QueueShuffleOnIncomingMessageSystem>(services);
    Add<ProcessShuffleBoardEventSystem>(services);
    Add<LockInputOnShuffleStartSystem>(services);
    Add<UnlockInputOnShuffleCompletedSystem>(services);
}

} // namespace Game::Gameplay
