/*
 * Builds piece entities and translates between the colours of the rules and those on screen. The
 * overload that takes a model works out the position of the cell and hands over to the other,
 * which adds the components in an order that matters, because the pool type and the end effect are
 * read off components added before them. Shown colours depend on whether the local player starts,
 * so a piece made before that player is marked gets the pools of the exchanged colours.
 */
#include "client/board_view/pieces/piece_extensions.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_pools.h"
#include "client/board_view/pieces/shown_color.h"
#include "client/board_view/saturation/board_saturation.h"
#include "platform/engine/render/sort_order.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay::PieceExtensions {

GameEntity GetNewPiece(GameContext& context, int id, PieceIndex cell, Vector2 position, PieceColor color,
                       SpecialPieceType type, SceneObject& container) {
    Engine& engine = container.GetEngine();
    const GameEntity piece = context.CreateEntity();
    piece.AddPiece(color);
    piece.AddPieceIndex(cell);
    piece.AddPieceId(id);
    piece.AddParent(container);
    // Has to come before the pool type and the end effect are chosen: both look for a special kind
    // first and turn to the colour only when there is none.
    if (type != SpecialPieceType::None) {
        piece.AddSpecialPiece(type);
        piece.AddSpawnVfx(PoolTypes::PieceSpawnVFX);
    }
    // For a local player who does not start, a plain red piece takes the pool of the blue ones,
    // while its `Piece` component keeps red.
    piece.AddPoolType(PoolExtensions::GetPoolType(piece, IsMyPlayerStart(context)));
    piece.AddPosition(position);
    piece.AddDisposeVfx(VfxExtensions::GetDisposeVfxPoolType(engine, context, piece));
    piece.AddSortingLayer(ToString(SortingLayer::Piece), 0);
    // Until there is a current turn, a new piece gets the saturation of the local player's turn.
    piece.AddSaturation(
        TurnSaturation(engine, !context.hasVisualCurrentTurn() || context.visualCurrentTurn().IsMyPlayer));
    return piece;
}

GameEntity GetNewPiece(GameContext& context, const PieceInfoModel& model, SceneObject& container) {
    const Vector2 position = PositionHelper::GetPositionForPieceIndex(container.GetEngine(), model.PieceIndex);
    return GetNewPiece(context, model.Id, model.PieceIndex, position, model.Color, model.Type, container);
}

GameEntity FindPiece(GameContext& context, int id, const IServiceLayer& log) {
    const GameEntity piece = context.GetEntityWithPieceId(id);
    if (!piece) log.LogError(fmt::format("Piece entity with id {} not found", id));
    return piece;
}

PieceColor GetVisualPieceColor(GameContext& context, PieceColor color) {
    return ShownColor(color, IsMyPlayerStart(context));
}

PieceColor GetNormalPieceColorFromVisualColor(GameContext& context, PieceColor visualColor) {
    // An exchange undoes itself.
    return GetVisualPieceColor(context, visualColor);
}

} // namespace Game::Gameplay::PieceExtensions
