#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/screen/screen_mediator.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

/// The dead end of a client that the server no longer accepts. Its one button leads to the store page of the device's
/// platform, which the scene names; with none the button is hidden.
class UpdateRequiredMediator final : public ScreenMediator {
    void Initialize(const std::optional<SceneData>& data) override;
    const std::string& StoreUrl();

    RECORD(UpdateRequiredMediator, ScreenMediator);
    FIELD(Handle<Button>, _storeForwardButton);
    FIELD(std::string, _appleStoreURL);
    FIELD(std::string, _playStoreURL);
};

} // namespace Game::Screens
