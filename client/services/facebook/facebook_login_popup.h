/*
 * Declares the login panel's view and the mediator that drives it. The mediator reaches the
 * buttons through the view's getters and connects their clicks, while the view handles the shadow
 * itself, because what a tap there reports depends on what is being shown. Texts and timings are
 * fields, with defaults for the durations and the hidden height.
 */
#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/widgets/dimmer.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/text.h"

namespace Game::Facebook {

/// The panel that tells how a login went, or asks whether to log out. It rises from below the screen.
class FacebookLoginPopupViewController final : public BaseMediator {
public:
    // May be called again while the panel is up: the last call decides what is shown.
    void Show(bool isLogin, bool isSuccess);
    void Hide();

    // Handed out so that the mediator can connect the clicks; the view connects none of its own to
    // these four.
    Handle<Button> OkButton() const { return _okButton; }
    Handle<Button> CloseButton() const { return _closeButton; }
    Handle<Button> NoButton() const { return _noButton; }
    Handle<Button> YesButton() const { return _yesButton; }

private:
    void OnShadowTapped(bool isLogin);

    RECORD(FacebookLoginPopupViewController, BaseMediator);
    FIELD(float, _popupMoveUpDuration, 0.4f);
    FIELD(float, _popupMoveDownDuration, 0.3f);
    // Where Hide slides the panel to, below the screen by default.
    FIELD(float, _hiddenY, -1000);
    FIELD(Handle<SceneObject>, _popup);
    FIELD(Handle<Button>, _closeButton);
    FIELD(Handle<Button>, _okButton);
    FIELD(Handle<Button>, _noButton);
    FIELD(Handle<Button>, _yesButton);
    FIELD(Handle<Text>, _messageText);
    FIELD(Handle<Text>, _headerText);
    FIELD(Handle<SceneObject>, _successMessageGroup);
    FIELD(Handle<SceneObject>, _areYouSureMessageGroup);
    FIELD(Handle<SceneObject>, _checkMark);
    FIELD(Handle<SceneObject>, _failMark);
    FIELD(Handle<Screens::Dimmer>, _backgroundShadow);
    FIELD(Handle<Button>, _backgroundShadowButton);
    FIELD(std::string, _loggedInWithFacebookLocalizationKey);
    FIELD(std::string, _failedLogInWithFacebookLocalizationKey);
    FIELD(std::string, _successfulLocalizationKey);
    FIELD(std::string, _failedLocalizationKey);

    // Becomes true when the slide-in ends, not when Show is called, and false as soon as Hide
    // begins.
    bool _isOpened = false;
};

/// Shows the outcome of every Facebook login.
class FacebookLoginPopupMediator final : public BaseMediator {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Report(std::string_view eventName, std::string_view stageFirst, std::string_view stageSecond = {});

    RECORD(FacebookLoginPopupMediator, BaseMediator);
    FIELD(Handle<FacebookLoginPopupViewController>, _viewController);
};

} // namespace Game::Facebook
