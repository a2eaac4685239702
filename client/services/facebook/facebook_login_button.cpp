/*
 * Drives the settings button that logs in with Facebook or leads to logging out. The mediator
 * works out the login state, the view controller turns it into one of two localization keys, and a
 * click fires the event that fits the state. While enabled, the mediator follows login results and
 * logouts through events.
 */
#include "client/services/facebook/facebook_login_button.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/facebook/i_facebook_service.h"

namespace Game::Facebook {

using namespace Analytics;

void FacebookLoginButtonViewController::SetLoginState(bool isLoggedIn) {
    _buttonText->SetKey(isLoggedIn ? _logoutFromFacebookLocalizationKey : _loginWithFacebookLocalizationKey);
}

void FacebookLoginButtonMediator::OnCreate() {
    _button->SetInteractable(GetService<IFacebookService>().IsInitCompleted());
}

void FacebookLoginButtonMediator::OnEnable() {
    _button->Clicked.Connect(*this, &FacebookLoginButtonMediator::OnClicked);
    Subscribe(EventNames::FacebookAuthCompleted, [this](const FacebookAuthenticationCompletedEvent& event) {
        _viewController->SetLoginState(event.IsSuccess);
    });
    Subscribe(EventNames::LogoutFromFacebook, [this] { _viewController->SetLoginState(false); });
    // Events fired while the button was disabled were missed, so the state is read afresh.
    _viewController->SetLoginState(IsLoggedIn());
}

void FacebookLoginButtonMediator::OnDisable() {
    _button->Clicked.Disconnect(*this);
    UnsubscribeAll();
}

// A Facebook session alone does not count: the stored flag must be set too.
bool FacebookLoginButtonMediator::IsLoggedIn() const {
    return GetService<IFacebookService>().IsLoggedIn() &&
           GetService<IPersistenceService>().GetBool(HasFacebookLoginActivatedKey);
}

void FacebookLoginButtonMediator::OnClicked() {
    // Read once before the event, so that the report matches the choice even if a handler changes
    // the state.
    const bool isLoggedIn = IsLoggedIn();
    Fire(isLoggedIn ? EventNames::OpenFacebookLogoutAreYouSurePopup : EventNames::LoginWithFacebook);
    GetService<IAnalyticsService>().SendUIClickEvent(
        isLoggedIn ? AnalyticsConstants::LogoutFromFacebookButton : AnalyticsConstants::LoginWithFacebookButton,
        AnalyticsConstants::HomeSettingsScreen);
}

} // namespace Game::Facebook
