/*
 * Turns touches into swap requests and the rules' answers into board events. A press on a piece
 * opens a gesture, the same finger reaching a neighbouring cell ends it, and the two cells become
 * an attempt that is sent only in the local player's turn. Nothing moves on the board at that
 * point; the answer comes back as a message and is queued for display. The steps hand over through
 * entities in the game context, many of which last one step, so the order of the systems matters.
 */
#include "client/match/switching/switch_systems.h"

#include <cstdlib>

#include "client/board_view/matches/potential_move_systems.h"
#include "client/board_view/switching/switch_presentation_systems.h"
#include "client/match/simulation/visual_system.h"
#include "client/match/touches/touched_piece.h"
#include "platform/core/truth_text.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/switch/switch_result_model.h"

namespace Game::Gameplay {
namespace {

// A finger that went down on the UI and slid off it is refused as well, so dragging from a button
// cannot open a gesture.
bool IsPressBesideUi(const InputEntity& touch) {
    return touch.hasFingerDown() && !touch.fingerDown().finger->IsOverUi && !touch.fingerDown().finger->StartedOverUi;
}

// Counts rows and columns together, so only the four direct neighbours give 1. From (2, 3), the
// cell (3, 3) is 1 step away, the diagonal (3, 4) is 2, and (4, 3) is also 2.
int StepsBetween(PieceIndex from, PieceIndex to) {
    return std::abs(to.X - from.X) + std::abs(to.Y - from.Y);
}

std::string AsPair(PieceIndex cell) {
    return fmt::format("({}, {})", cell.X, cell.Y);
}

/// Opens a gesture. Whose turn it is matters only when the swap is sent.
class AddSwitchStartOnFingerDownOnPieceSystem final : public InputReactiveSystem {
public:
    explicit AddSwitchStartOnFingerDownOnPieceSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerDown())) {}

private:
    bool Filter(InputEntity touch) override { return IsPressBesideUi(touch) && IsBoardFree(); }

    // An open gesture blocks a new one, so a second finger cannot start a swap of its own. While a
    // tool or booster waits for its target, a press belongs to that choice and not to a swap.
    bool IsBoardFree() const {
        GameContext& game = Context();
        const bool isAiming = game.hasWaitingForToolInput() || game.isWaitingForBoosterInput();
        return !game.hasSwitchStart() && !game.isCurrentBoardEvent() && !game.isInteractionLock() && !isAiming;
    }

    void Execute(Entities touches) override {
        const Finger& finger = *touches.front().fingerDown().finger;
        const GameEntity piece = GetTouchedPiece(GetEngine(), Context(), finger);
        // A press beside the pieces opens nothing, and later moves of that finger are then
        // ignored.
        if (!piece) return;

        const GameEntity gesture = Context().CreateEntity();
        gesture.AddSwitchStart(piece.pieceIndex().Value);
        // Kept with the start, so that the moves of other fingers can be told apart from those of
        // the one that opened the gesture.
        gesture.AddSwitchFingerIndex(finger.Index);
    }
};

/// Any finger that lifts ends the gesture, but only at the end of the step: a quick flick still completes it.
class MarkSwitchStartForDisposeOnFingerUpSystem final : public InputReactiveSystem {
public:
    explicit MarkSwitchStartForDisposeOnFingerUpSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerUp())) {}

private:
    void Execute(Entities) override {
        if (const GameEntity gesture = Context().switchStartEntity()) gesture.isMarkedForDispose(true);
    }
};

/// Follows the gesture's finger. On a diagonal or a farther cell the gesture stays open.
class AddSwitchEndOnFingerMoveToPieceSystem final : public InputReactiveSystem {
public:
    explicit AddSwitchEndOnFingerMoveToPieceSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerMove())) {}

private:
    bool Filter(InputEntity touch) override {
        // The gesture is tested before its finger index is read, since a move can arrive when no
        // gesture is open. An end that already exists blocks a second one.
        const GameEntity gesture = Context().switchStartEntity();
        return touch.hasFingerMove() && gesture && !Context().hasSwitchEnd() &&
               touch.fingerMove().finger->Index == gesture.switchFingerIndex().FingerIndex;
    }

    void Execute(Entities touches) override {
        const GameEntity piece = GetTouchedPiece(GetEngine(), Context(), *touches.front().fingerMove().finger);
        if (!piece) return;

        const PieceIndex cell = piece.pieceIndex().Value;
        // Measured from the cell where the gesture began, not from the last one touched. A finger
        // that goes from (2, 3) over the diagonal (3, 4) to (3, 3) still ends with a swap to (3,
        // 3).
        const int steps = StepsBetween(Context().switchStart().Index, cell);
        if (steps == 1) {
            CreateMarker().AddSwitchEnd(cell);
        } else if (steps == 0 && piece.hasSpecialPiece()) {
            // Staying on the starting cell of a special piece is noted as a click. This marker
            // sends nothing to the rules; it feeds the statistics.
            CreateMarker().AddSpecialPieceClicked(piece.specialPiece().Type);
        }
    }

    // The marker is due for disposal from the start, so whatever reacts to it must run later in
    // the same step.
    GameEntity CreateMarker() const {
        GameEntity marker = Context().CreateEntity();
        marker.isMarkedForDispose(true);
        return marker;
    }
};

class AddSwitchAttemptOnSwitchEndSystem final : public ReactiveSystem {
public:
    explicit AddSwitchAttemptOnSwitchEndSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::SwitchEnd())) {}

private:
    bool Filter(GameEntity) override { return Context().hasSwitchStart() && Context().hasSwitchEnd(); }

    void Execute(Entities) override {
        const PieceIndex start = Context().switchStart().Index;
        const PieceIndex end = Context().switchEnd().Index;

        // The attempt carries both cells itself, because the gesture and its end are disposed of
        // after this step.
        Context().CreateEntity().AddSwitchAttempt(start, end);
        // Closing the gesture here limits one press to one swap: the finger has to go down again
        // to open the next.
        Context().switchStartEntity().isMarkedForDispose(true);
        Context().switchEndEntity().isMarkedForDispose(true);
        LogTrace(fmt::format("Switch attempt on start: {} end: {}", AsPair(start), AsPair(end)));
    }
};

class SendSwitchAttemptSystem final : public ReactiveSystem {
public:
    explicit SendSwitchAttemptSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::SwitchAttempt())) {}

private:
    // The lock is asked again, since a finger can be held from one turn into the change to the next.
    bool Filter(GameEntity entity) override {
        // In the rival's turn the attempt stops here, although the gesture was followed to its
        // end. That is why such swipes can be counted as ignored.
        return entity.hasSwitchAttempt() && IsMyTurn(Context()) && !Context().isInteractionLock();
    }

    void Execute(Entities attempts) override {
        const auto& attempt = attempts.front().switchAttempt();
        Raise<GameplayMessageType::SwitchAttempted>(SwitchAttemptModel{
            .PlayerId = MyPlayerId(Context()),
            .SourceIndex = attempt.SourceIndex,
            .DestinationIndex = attempt.DestinationIndex,
        });
    }
};

/// The rules answer every swap this way, the rival's too.
class QueueSwitchResultOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::SwitchFinished> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<SwitchResultModel>& result) override {
        const PieceIndex source = result->SourceIndex;
        const PieceIndex destination = result->DestinationIndex;

        // This entity lets other systems react to the answer at once, such as the one that
        // compares it with the hint, while the queued event below is for playing the swap on the
        // board.
        Context().CreateEntity().AddSwitchResult(source, destination, result->IsSuccess, result->IsSpecialPieceCombo);
        LogTrace(fmt::format("Received switch result: {} -> {} --- success: {} --- combo: {}", AsPair(source),
                             AsPair(destination), Platform::TruthText(result->IsSuccess),
                             Platform::TruthText(result->IsSpecialPieceCombo)));
        BoardEvents().QueueSwitchEvent(source, destination, result->IsSuccess, result->IsSpecialPieceCombo);
        // A failed swap is counted by the piece at its source alone; what lay at the destination
        // makes no difference.
        if (!result->IsSuccess) CountWrongSwipe(Context().GetEntityWithPieceIndex(source));
    }

    void CountWrongSwipe(const GameEntity& piece) const {
        const GameEntity counts = Context().countContainerEntity();
        // A special piece has its own counter and is left out of the general one. If the source
        // cell holds no piece, neither counter rises.
        if (piece.hasSpecialPiece()) {
            ++counts.totalWrongSwipeWithSpecialPiece().Count;
        } else if (piece) {
            ++counts.totalWrongSwipeCount().Count;
        }
    }
};

/// Lets the screen remind the player whose turn it is.
class ListenForFailedTouchSystem final : public InputReactiveSystem {
public:
    explicit ListenForFailedTouchSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerDown())) {}

private:
    // This needs no open gesture and no piece under the finger: any press beside the UI in the
    // rival's turn will do.
    bool Filter(InputEntity touch) override { return IsPressBesideUi(touch) && IsRivalTurn(Context()); }

    void Execute(Entities) override { Fire(EventNames::FailedTouchOccured); }
};

} // namespace

// Each system sees what those above it created in the same step, so a finger move can become an
// attempt and a raised message within one step. The end marker does not outlive the step, so the
// attempt system must stay below the one that adds it. The disposal mark on finger up leaves the
// gesture readable for the move system after it.
SwitchSystems::SwitchSystems(const VisualServices& services) {
    Add<AddSwitchStartOnFingerDownOnPieceSystem>(services);
    Add<MarkSwitchStartForDisposeOnFingerUpSystem>(services);
    Add<AddSwitchEndOnFingerMoveToPieceSystem>(services);
    Add<AddSwitchAttemptOnSwitchEndSystem>(services);
    Add<SendSwitchAttemptSystem>(services);
    Add<QueueSwitchResultOnIncomingMessageSystem>(services);
    Add<SwitchPresentationSystems>(services);
    Add<PotentialMoveSystems>(services);
    Add<ListenForFailedTouchSystem>(services);
}

} // namespace Game::Gameplay
