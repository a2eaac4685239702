#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Tutorial {

/// The payload of "SlideTutorialFinger". Its places are in the board's units.
struct SlideFingerEvent {
    Vector2 Position;
    Vector2 DestinationPosition;
    /// In degrees.
    float Rotation = 0;
    /// Shifts only the start.
    Handle<SceneObject> TargetTransform = {};
    /// Seconds before the first slide.
    float Delay = 0;
};

} // namespace Game::Tutorial
