#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Tutorial {

/// The payload of "ShowTutorialFinger" and "ForceShowTutorialFinger".
struct ShowFingerEvent {
    /// An offset from the target; without one, a place in the world.
    Vector2 Position;
    /// In degrees.
    float Rotation = 0;
    Handle<SceneObject> TargetTransform = {};
};

} // namespace Game::Tutorial
