#pragma once

#include "client/screens/match/screen/turn_display_mediator.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

/// Lights up the side of the player whose turn it is.
class SpotlightMediator final : public TurnDisplayMediator {
    void ShowTurn(bool isPlayerTurn) override {
        _playerSpotlight->SetActive(isPlayerTurn);
        _rivalSpotLight->SetActive(!isPlayerTurn);
    }

    RECORD(SpotlightMediator, TurnDisplayMediator);
    FIELD(Handle<SceneObject>, _playerSpotlight);
    FIELD(Handle<SceneObject>, _rivalSpotLight);
};

} // namespace Game::Screens
