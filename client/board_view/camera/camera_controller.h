#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/game_state/gameplay_namespace.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Game::Gameplay {

struct BoardInitializedEvent;

/// Aims the camera of its object so that the board lies in the lower part of the screen.
class CameraController final : public BaseMediator {
private:
    void OnCreate() override;
    void AimAtBoard(const BoardInitializedEvent& event);

    RECORD(CameraController, BaseMediator);
    /// The camera is drawn back until it shows nearly all of this sprite's width.
    FIELD(Handle<SpriteRenderer>, _referenceObject);

    float _sizeForReference = 0;
};

} // namespace Game::Gameplay
