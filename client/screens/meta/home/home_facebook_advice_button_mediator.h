#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "client/services/facebook/facebook_events.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

/// Offers the Facebook login again to a player who declined it. It lies above its button, which starts hidden.
class HomeFacebookAdviceButtonMediator final : public BaseMediator {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsLoggedIn() const;
    void ShowIfRejected();
    void OnAuthCompleted(const Facebook::FacebookAuthenticationCompletedEvent& event);
    void OnClicked();

    RECORD(HomeFacebookAdviceButtonMediator, BaseMediator);
    FIELD(Handle<Button>, _button);
};

} // namespace Game::Screens
