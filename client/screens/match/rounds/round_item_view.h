#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The numbered disc of one round.
class RoundItemView final : public Component {
public:
    /// Makes it stand for a round, counted from 1.
    void SetText(int round);
    int Round() const { return _myRound; }
    void ChangeTurn(bool isPlayerTurn, int currentRound);

    void Enlarge();
    void Shrink();
    void EnlargeSync();
    void ShrinkSync();

private:
    const Sprite& SpriteFor(bool isPlayerTurn, int currentRound) const;
    void SetScale(float scale);

    RECORD(RoundItemView, Component);
    FIELD(Handle<Image>, _roundBackground);
    FIELD(Handle<Text>, _roundText);
    /// Of the number, in every round but its own.
    FIELD(Color, _grayColor);
    FIELD(Sprite, _defaultSprite);
    FIELD(Sprite, _playerCurrentRoundSprite);
    FIELD(Sprite, _playerPastRoundSprite);
    FIELD(Sprite, _playerNextRoundSprite);
    FIELD(Sprite, _enemyCurrentRoundSprite);
    FIELD(Sprite, _enemyPastRoundSprite);
    FIELD(Sprite, _enemyNextRoundSprite);

    int _myRound = 0;
    Tween _enlarging;
};

} // namespace Game::Screens
