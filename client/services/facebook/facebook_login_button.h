#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "client/services/facebook/facebook_events.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/text.h"

namespace Game::Facebook {

/// The words on the settings panel's Facebook button.
class FacebookLoginButtonViewController final : public Component {
public:
    void SetLoginState(bool isLoggedIn);

private:
    RECORD(FacebookLoginButtonViewController, Component);
    FIELD(std::string, _loginWithFacebookLocalizationKey);
    FIELD(std::string, _logoutFromFacebookLocalizationKey);
    FIELD(Handle<Text>, _buttonText);
};

/// Logs in with Facebook, or asks whether to log out. It works only if the client had started when the panel was made.
class FacebookLoginButtonMediator final : public BaseMediator {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClicked();
    bool IsLoggedIn() const;

    RECORD(FacebookLoginButtonMediator, BaseMediator);
    FIELD(Handle<Button>, _button);
    FIELD(Handle<FacebookLoginButtonViewController>, _viewController);
};

} // namespace Game::Facebook
