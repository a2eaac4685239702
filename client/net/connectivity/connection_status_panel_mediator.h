#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Network {

/// Shows a panel while the connection is lost.
class ConnectionStatusPanelMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    RECORD(ConnectionStatusPanelMediator, BaseMediator);
    FIELD(Handle<SceneObject>, _panel);
};

} // namespace Game::Network
