#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Facebook {

/// Asks whether to log out of Facebook, which takes the player back to the device's account.
class FacebookLogoutAreYouSurePopupMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override;
    void WillDisappear(bool willDestroy) override;

    void OnCloseClicked();
    void OnLogoutClicked();

    RECORD(FacebookLogoutAreYouSurePopupMediator, SingleSceneMediator);
    FIELD(Handle<Button>, _closeButton);
    FIELD(Handle<Button>, _logoutButton);
};

} // namespace Game::Facebook
