#pragma once

#include "client/framework/screen/screen_events.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "client/match/driver/game_controller.h"

namespace Game::Screens {

/// Starts the match, once both scenes of its screen are loaded.
class GameMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override;
    void OnScreenLoaded(const ScreenLoadedEvent& event);

    RECORD(GameMediator, SingleSceneMediator);
    FIELD(Handle<Gameplay::GameController>, _gameController);
};

} // namespace Game::Screens
