/*
 * Turns a side of the board into a pivot in fractions of the rectangle, where x runs from left to
 * right and y from bottom to top.
 */
#include "client/screens/match/screen/game_elements_extension.h"

namespace Game::Screens::GameElementsExtension {
namespace {

Vector2 PivotOf(MatchBoardAlignment alignment) {
    switch (alignment) {
        case MatchBoardAlignment::Upper: return {0.5f, 1};
        case MatchBoardAlignment::Lower: return {0.5f, 0};
        case MatchBoardAlignment::Left: return {0, 0.5f};
        case MatchBoardAlignment::Right: return {1, 0.5f};
        // None lies at no side and gets the centre.
        default: return {0.5f, 0.5f};
    }
}

} // namespace

void UpdateRectsPivotByMatchType(RectTransform& rect, MatchBoardAlignment alignment) {
    rect.SetPivot(PivotOf(alignment));
}

} // namespace Game::Screens::GameElementsExtension
