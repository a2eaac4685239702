/*
 * Shows one sliding panel in two roles: the outcome of a login, or the question whether to log
 * out. The mediator listens for the two events and calls Show; the view controller sets the panel
 * up for the role and slides it in. A button or a tap on the shadow then calls Hide and reports to
 * analytics, and the yes button alone also fires the logout event.
 */
#include "client/services/facebook/facebook_login_popup.h"

#include "client/app/names/event_names.h"
#include "client/screens/meta/widgets/panel_slide.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/facebook/facebook_events.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Facebook {

using namespace Analytics;

// isLogin picks the buttons and the message group, isSuccess the mark and the texts. A failed
// login, Show(true, false), thus has the OK button together with the fail mark and the failure
// keys.
void FacebookLoginPopupViewController::Show(bool isLogin, bool isSuccess) {
    // A slide-out may still be running and would pull against the new slide-in.
    KillTweens(_popup);
    _backgroundShadow->FadeIn();
    // A second outcome can come before the first was sent away.
    _backgroundShadowButton->Clicked.Disconnect(*this);
    // The role is captured with the click, as the shadow's report depends on it.
    _backgroundShadowButton->Clicked.Connect(*this, [this, isLogin] { OnShadowTapped(isLogin); });
    _popup->SetActive(true);
    Screens::SlideIn(*_popup, _popupMoveUpDuration).OwnedBy(*this).OnComplete([this] { _isOpened = true; });

    _okButton->Object().SetActive(isLogin);
    _closeButton->Object().SetActive(!isLogin);
    _successMessageGroup->SetActive(isLogin);
    _noButton->Object().SetActive(!isLogin);
    _yesButton->Object().SetActive(!isLogin);
    _areYouSureMessageGroup->SetActive(!isLogin);
    _checkMark->SetActive(isSuccess);
    _failMark->SetActive(!isSuccess);
    _messageText->SetKey(isSuccess ? _loggedInWithFacebookLocalizationKey : _failedLogInWithFacebookLocalizationKey);
    _headerText->SetKey(isSuccess ? _successfulLocalizationKey : _failedLocalizationKey);
}

void FacebookLoginPopupViewController::Hide() {
    // Disconnected first, so that a second tap during the slide is not reported again.
    _backgroundShadowButton->Clicked.Disconnect(*this);
    _isOpened = false;
    _backgroundShadow->FadeOut();
    Screens::SlideOut(*_popup, _hiddenY, _popupMoveDownDuration).OwnedBy(*this);
}

void FacebookLoginPopupViewController::OnShadowTapped(bool isLogin) {
    Hide();
    auto& analytics = GetService<IAnalyticsService>();
    if (isLogin) {
        analytics.SendSpecialEvent(AnalyticsConstants::FbLoginSuccessPopup, "BgShadow", "", "", ParentTable::GAMEEVENT);
    } else {
        analytics.SendSpecialEvent(AnalyticsConstants::FbLogoutPopup, "NO", "BgShadow", "", ParentTable::GAMEEVENT);
    }
}

void FacebookLoginPopupMediator::OnCreate() {
    // These clicks are connected once, when the mediator is created; the shadow's is connected
    // anew by Show.
    const auto view = _viewController;
    view->OkButton()->Clicked.Connect(*this, [this, view] {
        view->Hide();
        Report(AnalyticsConstants::FbLoginSuccessPopup, "OkButton");
    });
    view->CloseButton()->Clicked.Connect(*this, [this, view] {
        view->Hide();
        Report(AnalyticsConstants::FbLogoutPopup, "NO", "CloseButton");
    });
    view->NoButton()->Clicked.Connect(*this, [this, view] {
        view->Hide();
        Report(AnalyticsConstants::FbLogoutPopup, "NO", "NoButton");
    });
    view->YesButton()->Clicked.Connect(*this, [this, view] {
        view->Hide();
        Fire(EventNames::LogoutFromFacebook);
        Report(AnalyticsConstants::FbLogoutPopup, "YES");
    });
}

void FacebookLoginPopupMediator::OnEnable() {
    Subscribe(EventNames::FacebookAuthCompleted, [this](const FacebookAuthenticationCompletedEvent& event) {
        _viewController->Show(true, event.IsSuccess);
    });
    // The question is shown with isSuccess true, so it gets the check mark and not the fail mark.
    Subscribe(EventNames::OpenLogoutFromFacebookDialog, [this] { _viewController->Show(false, true); });
}

void FacebookLoginPopupMediator::OnDisable() {
    UnsubscribeAll();
}

void FacebookLoginPopupMediator::Report(std::string_view eventName, std::string_view stageFirst,
                                        std::string_view stageSecond) {
    GetService<IAnalyticsService>().SendSpecialEvent(eventName, stageFirst, stageSecond, "", ParentTable::GAMEEVENT);
}

} // namespace Game::Facebook
