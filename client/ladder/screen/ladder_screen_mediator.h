#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/screen_mediator.h"

namespace Game::Ladder {

/// Writes the ladder's definition to the log when the screen loads.
class LadderScreenMediator final : public ScreenMediator {
    void Initialize(const std::optional<SceneData>& data) override;

    RECORD(LadderScreenMediator, ScreenMediator);
};

} // namespace Game::Ladder
