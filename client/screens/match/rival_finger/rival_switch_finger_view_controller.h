#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tween.h"

namespace Game::Screens {

/// The hand that shows what the rival swaps.
class RivalSwitchFingerViewController final : public Component {
public:
    /// Between two places in the world. It takes over from a slide that is still to be seen.
    void MoveFinger(Vector2 startPos, Vector2 destinationPos);

private:
    void ResetFinger();

    RECORD(RivalSwitchFingerViewController, Component);
    FIELD(Handle<SceneObject>, _finger);

    Tween _slide;
};

} // namespace Game::Screens
