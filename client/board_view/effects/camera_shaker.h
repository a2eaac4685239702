#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/component.h"

namespace Game::Gameplay {

/// Jolts the camera whenever its object is switched on, unless the camera is already shaking.
class CameraShaker final : public Component {
private:
    void OnEnable() override;

    RECORD(CameraShaker, Component);
    /// In board units.
    FIELD(float, _strength);
    FIELD(float, _duration);
};

} // namespace Game::Gameplay
