#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// One card of the pack on offer, which fans out as the popup opens.
class BoosterInfoPopupCardViewController final : public Component {
public:
    void Show(const Sprite& card, const Sprite& icon, int amount);

private:
    void PlayEntry();

    RECORD(BoosterInfoPopupCardViewController, Component);
    FIELD(Handle<Image>, _cardImage);
    FIELD(Handle<Image>, _iconImage);
    // Only the front card has these two.
    FIELD(Handle<Text>, _amountText);
    FIELD(Handle<SceneObject>, _amountHolder);
    FIELD(Vector2, _firstSize);
    FIELD(Vector2, _firstPosition);
    FIELD(float, _firstRotation);
    FIELD(Vector2, _targetSize);
    FIELD(Vector2, _targetPosition);
    FIELD(float, _targetRotation);

    Tween _entry;
};

} // namespace Game::Screens
