#pragma once

#include "client/framework/locator/service_layer.h"
#include "client/game_state/game_context.h"
#include "shared/state/piece/piece_info_model.h"

namespace Game::Gameplay::PieceExtensions {

/// The one way in which a piece is made. Its view follows from its pool type, at `position` below `container`.
GameEntity GetNewPiece(GameContext& context, int id, PieceIndex cell, Vector2 position, PieceColor color,
                       SpecialPieceType type, SceneObject& container);
/// A new piece that stands on its cell.
GameEntity GetNewPiece(GameContext& context, const PieceInfoModel& model, SceneObject& container);

/// A piece that the board lacks is logged, and gives an empty handle. The next resynchronisation repairs that.
GameEntity FindPiece(GameContext& context, int id, const IServiceLayer& log);

/// The colour that the local player sees for a colour of the rules.
PieceColor GetVisualPieceColor(GameContext& context, PieceColor color);
PieceColor GetNormalPieceColorFromVisualColor(GameContext& context, PieceColor visualColor);

} // namespace Game::Gameplay::PieceExtensions
