#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/component.h"

namespace Game::Screens {

/// Fades its image in behind a panel, where it keeps touches from the screen. Its object starts hidden and clear.
class Dimmer final : public Component {
public:
    void FadeIn();
    /// Lets touches through at once, and hides the object when it is clear.
    void FadeOut();

private:
    RECORD(Dimmer, Component);
    FIELD(float, _alpha);
    FIELD(float, _fadeDuration);
};

} // namespace Game::Screens
