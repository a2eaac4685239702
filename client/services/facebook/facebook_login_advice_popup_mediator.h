#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "client/services/facebook/facebook_events.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"

namespace Game::Facebook {

/// Advises the player to log in with Facebook, so as to keep the progress. It stays until a login succeeds or the
/// player puts it off.
class FacebookLoginAdvicePopupMediator final : public SingleSceneMediator {
    void Initialize() override;
    void WillAppear(const SceneData& data, const Payload& param) override;
    void WillDisappear(bool willDestroy) override;

    void PlayOpening();
    void OnCloseClicked();
    void OnLoginClicked();
    void OnAuthCompleted(const FacebookAuthenticationCompletedEvent& event);

    RECORD(FacebookLoginAdvicePopupMediator, SingleSceneMediator);
    FIELD(Handle<Button>, _closeButton);
    FIELD(Handle<Button>, _loginButton);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<Image>, _backgroundImage);
    FIELD(float, _popupFadeDuration, 0.35f);
    FIELD(float, _popupFadeAmount, 0.75f);
};

} // namespace Game::Facebook
