/*
 * Picks a crest's backgrounds and decorations from the outcome and its side, then plays its
 * entrance as one sequence.
 */
#include "client/screens/meta/game_end/end_game_separator_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float RestX = 40;
constexpr float SlideSeconds = 1.125f;
constexpr float RaisedY = 100;
constexpr float RiseSeconds = 0.5f;

} // namespace

void EndGameSeparatorViewController::PlayStartAnimation(bool isPlayerWin, bool isDraw) {
    // In a draw, the opponent's crest wears the losing background turned upside down.
    const bool isOpponentInDraw = isDraw && !_isPlayerSeparator;
    const bool showsWin = isPlayerWin && !isOpponentInDraw;
    _winBg->SetActive(showsWin);
    _loseBg->SetActive(!showsWin);
    if (isOpponentInDraw) _loseBg->SetLocalScale({1, -1});

    // If the player has lost, the opponent's crest compares false with false and is the victor.
    const bool isVictor = !isDraw && _isPlayerSeparator == isPlayerWin;
    for (const Handle<SceneObject>& decoration : _victoryDecorations) decoration->SetActive(isVictor);

    const Sequence entrance(*this);
    entrance.Append(
        TweenAnchoredX(_separatorRect, _isPlayerSeparator ? RestX : -RestX, SlideSeconds).Ease(_customEaseBounce));
    // Appended, so it follows the slide: 1.125 seconds, then 0.5 more.
    if (isDraw || isVictor)
        entrance.Append(TweenAnchoredY(_separatorRect, RaisedY, RiseSeconds).Ease(_customEaseElastic));
}

} // namespace Game::Screens
