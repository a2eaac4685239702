/*
 * Plays gravity in three stages. The incoming message is queued as a board event. That event gives
 * the falling pieces their new cells and creates the pieces that fill the gaps. A reactive system
 * then starts the movement of each piece that has both a fall path and a view. A piece holds its
 * new cell from the second stage on, while its picture only follows in the third, and the fall
 * path carries the journey between them.
 */
#include "client/board_view/gravity/gravity_systems.h"

#include "client/app/audio/audio_events.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/board/gravity_model.h"

namespace Game::Gameplay {
namespace {

class QueueGravityEventOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::GravityApplied> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<GravityModel>& gravity) override {
        BoardEvents().QueueGravityEvent(gravity);
    }
};

class ProcessGravityBoardEventSystem final : public BaseProcessBoardEventSystem {
public:
    explicit ProcessGravityBoardEventSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::Gravity) {}

private:
    void ProcessBoardEvent(GameEntity boardEvent) override {
        const SharedModel<GravityModel> gravity = boardEvent.gravityEventInfo().Value;
        // The falls go before the fills. A cell to be filled may still be held by a piece that is
        // about to fall out of it, and `IsFree` would then turn the new piece away.
        ApplyFallPieces(gravity->FallingPieces);
        CreateFillPieces(gravity->FilledPieces);
        Fire(EventNames::PlayAudio, Audio::AudioEvent{Audio::AudioKey::Gravity});
        LogTrace(fmt::format("Gravity event received. {} falling pieces --- {} pieces to fill",
                             gravity->FallingPieces.size(), gravity->FilledPieces.size()));
    }

    /// Each column is listed from the bottom up, so a cell has been left before the next piece takes it.
    void ApplyFallPieces(const std::vector<PieceFallModel>& falls) const {
        for (const PieceFallModel& fall : falls) {
            const GameEntity piece = PieceExtensions::FindPiece(Context(), fall.PieceId, *this);
            // With (2, 0) empty and pieces at (2, 1) and (2, 2), the first moves to row 0 and so
            // frees row 1 for the second. In the other order the second would find row 1 taken,
            // and would keep its old cell without a path.
            if (!piece || !IsFree(fall.DestinationIndex)) continue;
            piece.ReplacePieceIndex(fall.DestinationIndex);
            piece.ReplaceFallPath(fall.OriginalIndex, fall.DestinationIndex, fall.VerticalOrder);
        }
    }

    void CreateFillPieces(const std::vector<FillPieceModel>& fills) const {
        for (const FillPieceModel& fill : fills) {
            if (!IsFree(fill.DestinationIndex)) continue;
            // The new piece holds its destination cell from the start, but is placed at its
            // source, from where the fall is seen.
            const Vector2 start = PositionHelper::GetPositionForPieceIndex(GetEngine(), fill.SourceIndex);
            PieceExtensions::GetNewPiece(Context(), fill.Id, fill.DestinationIndex, start, fill.Color,
                                         SpecialPieceType::None, *Services().Scene.PieceContainer)
                .AddFallPath(fill.SourceIndex, fill.DestinationIndex, fill.VerticalOrder);
        }
    }

    /// A cell is taken only on a board that has strayed from the rules, and waits for its resynchronisation.
    bool IsFree(PieceIndex cell) const {
        if (!Context().GetEntityWithPieceIndex(cell)) return true;
        LogError(fmt::format("No piece can fall to {}: the cell is taken.", cell.ToString()));
        return false;
    }
};

/// A new piece starts one step after the others, when it has its view.
class ApplyTweenToPiecesWithFallPathSystem final : public ReactiveSystem {
public:
    // Either component may come last: a piece that already has its view is matched when it gets a
    // path, and a new one when it gets its view.
    explicit ApplyTweenToPiecesWithFallPathSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::AllOf(GameMatcher::FallPath(), GameMatcher::View()))) {}

private:
    void Execute(Entities pieces) override {
        for (const GameEntity& piece : pieces) {
            const FallPathComponent& path = piece.fallPath();
            if (PieceController* view = PieceController::Of(piece)) {
                view->UpdatePosition(PositionHelper::GetPositionForPieceIndex(GetEngine(), path.DestinationIndex),
                                     path.Order);
            }
            // Removed even if there was no piece controller to move, and only after the last use
            // of `path`, which is held by reference.
            piece.RemoveFallPath();
        }
    }
};

} // namespace

// Added in the order in which a gravity message passes through them.
GravitySystems::GravitySystems(const VisualServices& services) {
    Add<QueueGravityEventOnIncomingMessageSystem>(services);
    Add<ProcessGravityBoardEventSystem>(services);
    Add<ApplyTweenToPiecesWithFallPathSystem>(services);
}

} // namespace Game::Gameplay
