#pragma once

#include "client/app/game_namespace.h"
#include "platform/core/enumeration.h"

namespace Game::Screens {

/// What a piece is being picked for. `None` is a change of turn, which ends any picking.
ENUMERATION(SelectionPanelUpdatingType, None = 0, Booster = 1, Tool = 2);

/// "PieceSelectionPanelUpdated": the local player has begun or stopped picking a piece.
struct PieceSelectionPanelUpdatedEvent {
    SelectionPanelUpdatingType UpdatingType = SelectionPanelUpdatingType::None;
    bool IsOpening = false;
};

} // namespace Game::Screens
