#pragma once

#include "client/app/game_namespace.h"
#include "platform/core/enumeration.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Screens {

/// The side of the board at which a match lies.
ENUMERATION(MatchBoardAlignment, None = 0, Upper = 1, Lower = 2, Left = 3, Right = 4);

namespace GameElementsExtension {

/// Puts the pivot on the side that the alignment names, so that the rectangle reaches into the board from there.
void UpdateRectsPivotByMatchType(RectTransform& rect, MatchBoardAlignment alignment);

} // namespace GameElementsExtension
} // namespace Game::Screens
