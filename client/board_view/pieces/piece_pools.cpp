/*
 * Chooses the pools for a piece's view and for the effect in which it ends. A special kind decides
 * alone; for a plain piece the colour of the rules is first turned into the shown one and then
 * looked up in one table, so that view and effect agree. They part ways on an unknown colour,
 * where the view falls back to `Default`.
 */
#include "client/board_view/pieces/piece_pools.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "client/app/data/vfx_variables.h"
#include "client/board_view/pieces/shown_color.h"

namespace Game::Gameplay {
namespace {

struct ColorPools {
    PieceColor Color;
    PoolTypes View;
    PoolTypes DisposeVfx;
};

// Keyed by the shown colour, not by that of the rules. A plain piece whose colour has no row here
// gets the `Default` view, and the choice of its end effect throws.
constexpr std::array PoolsByColor{
    ColorPools{PieceColor::Red, PoolTypes::RedPiece, PoolTypes::RedPieceDisposeVfx},
    ColorPools{PieceColor::Yellow, PoolTypes::YellowPiece, PoolTypes::YellowPieceDisposeVfx},
    ColorPools{PieceColor::Blue, PoolTypes::BluePiece, PoolTypes::BluePieceDisposeVfx},
    ColorPools{PieceColor::Orange, PoolTypes::OrangePiece, PoolTypes::OrangePieceDisposeVfx},
    ColorPools{PieceColor::Green, PoolTypes::GreenPiece, PoolTypes::GreenPieceDisposeVfx},
    ColorPools{PieceColor::Purple, PoolTypes::PurplePiece, PoolTypes::PurplePieceDisposeVfx},
};

const ColorPools* FindPools(PieceColor shownColor) {
    const auto pools = std::ranges::find(PoolsByColor, shownColor, &ColorPools::Color);
    return pools == PoolsByColor.end() ? nullptr : &*pools;
}

// A kind without a case, `None` among them, gives `Default`.
PoolTypes PoolOf(SpecialPieceType type) {
    switch (type) {
        case SpecialPieceType::Propeller: return PoolTypes::Propeller;
        case SpecialPieceType::HorizontalRocket: return PoolTypes::HorizontalRocket;
        case SpecialPieceType::VerticalRocket: return PoolTypes::VerticalRocket;
        case SpecialPieceType::Bomb: return PoolTypes::Bomb;
        case SpecialPieceType::Lightning: return PoolTypes::Lightning;
        default: return PoolTypes::Default;
    }
}

} // namespace

PoolTypes PoolExtensions::GetPoolType(const GameEntity& pieceEntity, bool isMyPlayerStart) {
    if (!pieceEntity.hasPiece()) return PoolTypes::Default;
    // The colour plays no part here: one pool serves a special kind in all its colours.
    if (pieceEntity.hasSpecialPiece()) return PoolOf(pieceEntity.specialPiece().Type);
    const ColorPools* pools = FindPools(ShownColor(pieceEntity.piece().Color, isMyPlayerStart));
    return pools ? pools->View : PoolTypes::Default;
}

PoolTypes VfxExtensions::GetDisposeVfxPoolType(Engine& engine, GameContext& context, const GameEntity& piece) {
    if (piece.hasSpecialPiece()) {
        return Containers::VfxVariables::Instance(engine).GetVfxPoolTypeBySpecialPieceType(piece.specialPiece().Type);
    }
    // Needs the `Piece` component to be present. When the local player does not start, a piece
    // that is red by the rules is looked up as blue and ends in `BluePieceDisposeVfx`.
    const PieceColor shownColor = ShownColor(piece.piece().Color, IsMyPlayerStart(context));
    const ColorPools* pools = FindPools(shownColor);
    if (!pools) throw std::out_of_range(fmt::format("A piece cannot have the colour {}.", shownColor));
    return pools->DisposeVfx;
}

} // namespace Game::Gameplay
