/*
 * Shows a bulb as lit or unlit by swapping two sprites, starting from its default state when
 * loaded.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace Game::Screens {

/// A bulb on the wheel's rim.
class WinnersWheelLightViewController final : public Component {
public:
    // The state isn't stored, so a caller that blinks the bulb must track it. The image is looked
    // up on the bulb's own object.
    void SetOn(bool isOn) { Object().Get<Image>().SetSprite(isOn ? _onSprite : _offSprite); }

private:
    void OnLoaded() override { SetOn(_isOnByDefault); }

    RECORD(WinnersWheelLightViewController, Component);
    FIELD(Sprite, _offSprite);
    FIELD(Sprite, _onSprite);
    FIELD(bool, _isOnByDefault);
};

} // namespace Game::Screens
