#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/ui/canvas_scaler.h"

namespace Game::Screens {

/// Shows one hint: each in its turn, and once all have been seen, any.
class HintsMediator final : public BaseMediator {
    void OnStart() override;
    const Template& TakeHint();

    RECORD(HintsMediator, BaseMediator);
    FIELD(Handle<CanvasScaler>, _hintsCanvasScaler);
    FIELD(Handle<SceneObject>, _parent);
};

} // namespace Game::Screens
