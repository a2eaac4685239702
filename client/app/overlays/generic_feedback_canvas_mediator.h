#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Common {

/// Keeps the overlay canvas across scenes, so that what lies on it works on every screen.
class GenericFeedbackCanvasMediator final : public BaseMediator {
    void OnStart() override;

    RECORD(GenericFeedbackCanvasMediator, BaseMediator);
};

} // namespace Game::Common
