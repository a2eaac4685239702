#pragma once

#include "client/board_view/flyers/flyer_view_controller.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Game::Gameplay {

/// The base of a flyer that is either the player's blue or the rival's red.
class SidedFlyerViewController : public FlyerViewController {
protected:
    const Handle<SpriteRenderer>& GetSpriteRenderer() const { return _spriteRenderer; }

    void Dress(bool isBlue) const {
        _spriteRenderer->SetSprite(isBlue ? _blueSprite : _redSprite);
        Tint(isBlue ? _blueColor : _redColor);
    }

private:
    RECORD(SidedFlyerViewController, FlyerViewController);
    FIELD(Handle<SpriteRenderer>, _spriteRenderer);
    FIELD(Sprite, _blueSprite);
    FIELD(Sprite, _redSprite);
    FIELD(Color, _blueColor);
    FIELD(Color, _redColor);
};

} // namespace Game::Gameplay
