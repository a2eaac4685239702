/*
 * Marks pieces as destroyed and sets how long they and their views remain. PreparePieceForDispose
 * writes the starting values, and callers then lengthen them with the other helpers. The order
 * matters: it resets ViewDisposeDelay, so a longer value must be set after it.
 */
#include "client/board_view/pieces/dispose_delays.h"

#include <cstdlib>

#include "client/app/data/vfx_variables.h"
#include "client/board_view/geometry/position_helper.h"

namespace Game::Gameplay {

using Containers::VfxVariables;

void PieceExtensions::PreparePieceForDispose(Engine& engine, const GameEntity& piece,
                                             const std::string& destroyerPlayerId, int order, float additionalDelay) {
    const VfxVariables& timings = VfxVariables::Instance(engine);
    piece.ReplaceDestroyedByPlayer(destroyerPlayerId);
    // On a second call the index is gone, and the cell and position noted first are kept.
    if (piece.hasPieceIndex()) {
        const PieceIndex cell = piece.pieceIndex().Value;
        piece.ReplaceDisposePosition(PositionHelper::GetPositionForPieceIndex(engine, cell));
        piece.ReplaceDisposeIndex(cell);
        piece.RemovePieceIndex();
    }
    piece.isMarkedForDispose(true);
    piece.ReplaceViewDisposeDelay(timings.PieceDisposeDuration);
    // The order sets a minimum and the extra goes on top. For a piece without a delay, 0.1 seconds
    // per order, order 3 and an extra of 0.5 give 0.3 + 0.5 = 0.8; swapped, the two steps would
    // give max(0.5, 0.3) = 0.5.
    if (order > 0) ReplaceDelayIfLonger(piece, timings.VfxDelayPerOrder * static_cast<float>(order));
    if (additionalDelay > 0) AddExtraDelay(piece, additionalDelay);
}

float PieceExtensions::GetDelay(const GameEntity& entity) {
    return entity.hasDelay() ? entity.delay().Value : 0;
}

void PieceExtensions::ReplaceDelayIfLonger(const GameEntity& piece, float newDelay) {
    if (!piece.hasDelay() || newDelay > piece.delay().Value) piece.ReplaceDelay(newDelay);
}

void PieceExtensions::AddExtraDelay(const GameEntity& piece, float addedDelay) {
    piece.ReplaceDelay(GetDelay(piece) + addedDelay);
}

void PieceExtensions::ReplacePieceViewDisposeDelayIfLonger(const GameEntity& piece, float newDelay) {
    if (!piece.hasViewDisposeDelay() || newDelay > piece.viewDisposeDelay().Value) {
        piece.ReplaceViewDisposeDelay(newDelay);
    }
}

float SpecialPieceExtensions::GetAdditionalDelayForDestroy(Engine& engine, const GameEntity& piece,
                                                           const GameEntity& destroyer, PieceIndex originIndex) {
    if (!destroyer.hasSpecialPiece()) return 0;
    const VfxVariables& timings = VfxVariables::Instance(engine);
    // A doomed piece has lost its pieceIndex, so its last cell is used.
    const PieceIndex way =
        (piece.hasPieceIndex() ? piece.pieceIndex().Value : piece.disposeIndex().Value) - originIndex;
    const auto rocketFlight = [&](int cells) {
        // The sign is dropped, so both directions count alike: from column 2, a piece in column 6
        // is 4 cells away and one in column 0 is 2.
        return timings.DelayPerDistanceForRockets * static_cast<float>(std::abs(cells));
    };
    switch (destroyer.specialPiece().Type) {
        case SpecialPieceType::Lightning: return timings.LightningRayFlyDuration;
        case SpecialPieceType::HorizontalRocket: return rocketFlight(way.X);
        case SpecialPieceType::VerticalRocket: return rocketFlight(way.Y);
        default: return 0;
    }
}

} // namespace Game::Gameplay
