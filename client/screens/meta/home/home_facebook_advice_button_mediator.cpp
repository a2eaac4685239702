/*
 * Shows a button that reopens the Facebook login advice, but only to a player who is logged out
 * and has a stored refusal. The refusal is looked up at creation and again whenever the advice
 * popup closes. Once shown, the button waits for a successful login, which hides it again.
 */
#include "client/screens/meta/home/home_facebook_advice_button_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

using namespace Analytics;

void HomeFacebookAdviceButtonMediator::OnCreate() {
    _button->Clicked.Connect(*this, &HomeFacebookAdviceButtonMediator::OnClicked);
    // Catches a refusal stored before this object was created; one made later arrives through the
    // event that OnEnable subscribes to.
    if (!IsLoggedIn()) ShowIfRejected();
}

void HomeFacebookAdviceButtonMediator::OnEnable() {
    if (IsLoggedIn()) return;
    Subscribe(EventNames::FacebookLoginAdviceClosed, &HomeFacebookAdviceButtonMediator::ShowIfRejected);
}

void HomeFacebookAdviceButtonMediator::OnDisable() {
    Unsubscribe(EventNames::FacebookLoginAdviceClosed);
}

bool HomeFacebookAdviceButtonMediator::IsLoggedIn() const {
    return GetService<Facebook::IFacebookService>().IsLoggedIn();
}

void HomeFacebookAdviceButtonMediator::ShowIfRejected() {
    if (!GetService<IPersistenceService>().GetBool(Facebook::IsFacebookAdviceRejectedKey)) return;
    Subscribe(EventNames::FacebookAuthCompleted, &HomeFacebookAdviceButtonMediator::OnAuthCompleted);
    _button->Object().SetActive(true);
}

void HomeFacebookAdviceButtonMediator::OnAuthCompleted(const Facebook::FacebookAuthenticationCompletedEvent& event) {
    // A failed login keeps both the button and the subscription, so a later attempt can still hide
    // it.
    if (!event.IsSuccess) return;
    Unsubscribe(EventNames::FacebookAuthCompleted);
    _button->Object().SetActive(false);
}

void HomeFacebookAdviceButtonMediator::OnClicked() {
    Fire(EventNames::OpenFacebookLoginAdvicePopup);
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::HomeFacebookAdviceButton,
                                                     AnalyticsConstants::HomeScreen);
}

} // namespace Game::Screens
