/*
 * Takes a shuffle from request to message through components on the context. A chain that ends
 * without a move left sets WaitingForShuffle; once the board is full, the request is either
 * dropped or carried out. Carrying it out leaves a ShuffleResult, which is sent and removed, and a
 * BoardShuffled flag, which is cleared on a later turn.
 */
#include "shared/board/shuffle/shuffle_systems.h"

#include "shared/board/geometry/board_extensions.h"
#include "shared/board/pieces/piece_list.h"
#include "shared/board/shuffle/piece_shuffle.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/state/board/board_state_model.h"
#include "shared/state/board/shuffle_result_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

bool HasMove(const SimulationServices& services) {
    return services.MoveFinder.GetPotentialMove(services.Context).has_value();
}

/// Only a chain's end leads here. The opening board, a shuffled one and one that was merely painted are not checked.
class TriggerShuffleOnNoPossibleMovesSystem final : public ReactiveRule {
public:
    explicit TriggerShuffleOnNoPossibleMovesSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::MatchChain())) {}

private:
    // A rebuild from a snapshot ends the chain too, but the authority has already judged that board.
    bool Filter(ServerEntity chain) override {
        // A chain that is present again by this system's turn has not ended, so it is passed over.
        return !chain.hasMatchChain() && !Context().currentPlayerEntity().isSyncedWithServer();
    }

    void Execute(Entities) override {
        // A request that is already waiting is left alone, so one that was asked for is not turned
        // into an automatic one.
        if (Context().hasWaitingForShuffle() || HasMove(Services())) return;
        Context().SetWaitingForShuffle(/*newIsAutoTriggered=*/true);
    }
};

// Listed above the system that raises the flag, it clears it on its next turn, so the systems in
// between get to see it.
class ClearBoardShuffledFlagSystem final : public ReactiveRule {
public:
    explicit ClearBoardShuffledFlagSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoardShuffled())) {}

private:
    void Execute(Entities) override { Context().isBoardShuffled(false); }
};

/// A chain can end ahead of its last fall, so a request waits for the board to be full.
class ShufflePiecesOnTriggerSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        if (!Context().hasWaitingForShuffle() || !IsBoardFull(Context())) return;

        // An automatic request is judged again on the full board, while one that was asked for is
        // carried out even if there is a move.
        if (Context().waitingForShuffle().IsAutoTriggered) {
            ShuffleUnlessTheRefillBroughtAMove();
        } else {
            Shuffle();
        }
    }

    void ShuffleUnlessTheRefillBroughtAMove() const {
        // The refill may have started another chain. The request then stays and is looked at again
        // in later ticks, until that chain is over.
        if (Context().hasMatchChain()) return;
        // A dropped request leaves no result and no flag, so no shuffle is announced.
        if (HasMove(Services())) return Context().RemoveWaitingForShuffle();

        Log().Info("No possible moves on board! Triggering shuffle...");
        Log().Info("Board State:");
        Log().Info("{}", GetBoardState(Context()));
        Shuffle();
    }

    void Shuffle() const {
        ShufflePieces(Context(), Random(), Services().MatchChecker);
        // The pieces are gathered after the swaps, so they show their new cells. The request must
        // still be there, because the result takes IsAutoTriggered from it.
        Context().SetShuffleResult(ShuffleResultModel{
            .IsAutoShuffle = Context().waitingForShuffle().IsAutoTriggered,
            .Pieces = GetPieceInfosFromGroup(Context().GetGroup(ServerMatcher::Piece())),
        });
        Context().RemoveWaitingForShuffle();
        Context().isBoardShuffled(true);
    }
};

class SendShuffleResultSystem final : public ReactiveRule {
public:
    explicit SendShuffleResultSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ShuffleResult())) {}

private:
    void Execute(Entities results) override {
        Raise<GameplayMessageType::BoardShuffled>(results.front().shuffleResult().Value);
        Context().RemoveShuffleResult();
    }
};

} // namespace

// The sender comes after the shuffle, so that a result can go out in the tick that made it.
ShuffleSystems::ShuffleSystems(const SimulationServices& services) {
    Add<TriggerShuffleOnNoPossibleMovesSystem>(services);
    Add<ClearBoardShuffledFlagSystem>(services);
    Add<ShufflePiecesOnTriggerSystem>(services);
    Add<SendShuffleResultSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
