#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"

namespace Game::Screens {

/// A socket that holds a ball while its move is still to be played. Each change ends the one before it.
class MoveSlotView final : public Component {
public:
    void Initialize(bool isPlayer);
    /// True or false as soon as a change is asked for; the picture follows.
    bool IsEmpty() const { return _isEmpty; }

    void FillSlot(float delay = 0);
    void EmptySlot();
    void InstantFillSlot();
    void InstantEmptySlot();

    void FadeIn();
    void FadeOut();

private:
    void SetEmpty(bool isEmpty);
    void Tint(Color color);

    RECORD(MoveSlotView, Component);
    FIELD(Handle<Image>, _toggleFillerImage);
    FIELD(Handle<Image>, _toggleBackgroundImage);
    FIELD(Sprite, _playerFillerSprite);
    FIELD(Sprite, _rivalFillerSprite);

    bool _isEmpty = true;
    Tween _change;
};

} // namespace Game::Screens
