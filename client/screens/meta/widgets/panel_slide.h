#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/tween/tween.h"

namespace Game::Screens {

/// Raises a panel to the middle of the screen, with a little overshoot.
Tween SlideIn(SceneObject& panel, float seconds);

/// Drops a panel to a height above the bottom of the screen, and hides it there.
Tween SlideOut(SceneObject& panel, float hiddenY, float seconds);

} // namespace Game::Screens
