/*
 * Draws one disc, whose sprite and number colour follow from comparing its round with the current
 * one, while its size is set separately. Only Enlarge runs over time. SetText must come first, as
 * it gives the disc the round to compare.
 */
#include "client/screens/match/rounds/round_item_view.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float EnlargedScale = 1.485f;
constexpr float SyncedScale = 1.1f;
constexpr float EnlargeDelay = 0.01f;
constexpr float EnlargeDuration = 0.5f;

} // namespace

void RoundItemView::SetText(int round) {
    _myRound = round;
    _roundText->SetText(std::to_string(round));
    _roundText->SetColor(_grayColor);
    _roundBackground->SetSprite(_defaultSprite);
    // It may come from the pool as the last match left it.
    Shrink();
}

void RoundItemView::ChangeTurn(bool isPlayerTurn, int currentRound) {
    _roundBackground->SetSprite(SpriteFor(isPlayerTurn, currentRound));
    _roundText->SetColor(_myRound == currentRound ? Color::White() : _grayColor);
}

// The disc drops to nothing when the delay ends and springs past its full size before it settles,
// while the number grows evenly from the size it has.
void RoundItemView::Enlarge() {
    _enlarging.Kill();
    _enlarging = Sequence(*this)
                     .Delay(EnlargeDelay)
                     .OnStart([this] { _roundBackground->Object().SetLocalScale(0); })
                     .Append(TweenScale(_roundBackground, EnlargedScale, EnlargeDuration).Ease(Ease::OutBack))
                     .Join(TweenScale(_roundText, EnlargedScale, EnlargeDuration).Ease(Ease::Linear));
}

void RoundItemView::Shrink() {
    SetScale(1);
}

void RoundItemView::EnlargeSync() {
    SetScale(EnlargedScale);
}

void RoundItemView::ShrinkSync() {
    SetScale(SyncedScale);
}

// The side to move colours the whole bar: on the player's turn in round 3, disc 2 gets the
// player's past sprite, disc 3 the current one and disc 4 the next one.
const Sprite& RoundItemView::SpriteFor(bool isPlayerTurn, int currentRound) const {
    if (_myRound < currentRound) return isPlayerTurn ? _playerPastRoundSprite : _enemyPastRoundSprite;
    if (_myRound > currentRound) return isPlayerTurn ? _playerNextRoundSprite : _enemyNextRoundSprite;
    return isPlayerTurn ? _playerCurrentRoundSprite : _enemyCurrentRoundSprite;
}

void RoundItemView::SetScale(float scale) {
    // A growth still running would overwrite the new scale.
    _enlarging.Kill();
    _roundBackground->Object().SetLocalScale(scale);
    _roundText->Object().SetLocalScale(scale);
}

} // namespace Game::Screens
