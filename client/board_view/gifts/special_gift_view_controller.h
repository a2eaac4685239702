#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/lifetime/handle.h"
#include "platform/engine/scene/component.h"

namespace Game::Gameplay {

/// The two glows that turn against each other behind a gift.
class SpecialGiftViewController final : public Component {
public:
    void ToggleAnimation(bool isEnabled);

private:
    void OnFrame() override;

    RECORD(SpecialGiftViewController, Component);
    FIELD(Handle<SceneObject>, _smallGlow);
    FIELD(Handle<SceneObject>, _bigGlow);
};

} // namespace Game::Gameplay
