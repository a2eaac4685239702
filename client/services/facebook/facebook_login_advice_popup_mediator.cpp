/*
 * Runs the popup that advises a Facebook login, from its opening animation to one of two ways out.
 * Putting it off stores the refusal, may bring up the change-name popup and closes this one at
 * once. Choosing to log in just fires the event; the popup then waits for FacebookAuthCompleted,
 * closing on success and staying for another try on failure. The button handlers are connected
 * when it appears and dropped before the base class takes it down.
 */
#include "client/services/facebook/facebook_login_advice_popup_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Facebook {
namespace {

using namespace Analytics;

/// The change-name popup is forced on a player at most once per installation.
constexpr std::string_view IsChangeNamePopupForcedKey = "IsChangeNamePopupForced";
constexpr std::string_view AdviceSource = "FacebookAdvice";

} // namespace

void FacebookLoginAdvicePopupMediator::Initialize() {
    Subscribe(EventNames::FacebookAuthCompleted, &FacebookLoginAdvicePopupMediator::OnAuthCompleted);
}

void FacebookLoginAdvicePopupMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    _closeButton->Clicked.Connect(*this, &FacebookLoginAdvicePopupMediator::OnCloseClicked);
    _loginButton->Clicked.Connect(*this, &FacebookLoginAdvicePopupMediator::OnLoginClicked);
    PlayOpening();
    SendScreenVisit(*this, "FacebookLoginAdvice");
}

void FacebookLoginAdvicePopupMediator::WillDisappear(bool willDestroy) {
    _closeButton->Clicked.Disconnect(*this);
    _loginButton->Clicked.Disconnect(*this);
    Unsubscribe(EventNames::FacebookAuthCompleted);
    SingleSceneMediator::WillDisappear(willDestroy);
}

void FacebookLoginAdvicePopupMediator::PlayOpening() {
    // Scale zero hides the parts until their turn comes in the sequence. The steps run one after
    // another, so with the default 0.35 s the four take 1.4 s, the close button coming last.
    for (SceneObject* part : {&*_panel, &_closeButton->Object(), &_loginButton->Object()}) part->SetLocalScale(0);
    Sequence(*this)
        .Append(TweenAlpha(_backgroundImage, _popupFadeAmount, _popupFadeDuration))
        .Append(TweenScale(_panel, 1, _popupFadeDuration))
        .Append(TweenScale(_loginButton->Object(), 1, _popupFadeDuration))
        .Append(TweenScale(_closeButton->Object(), 1, _popupFadeDuration));
}

void FacebookLoginAdvicePopupMediator::OnCloseClicked() {
    auto& preferences = GetService<IPersistenceService>();
    preferences.SaveData(IsFacebookAdviceRejectedKey, true);
    // Once the flag is stored, later refusals skip this branch.
    if (!preferences.GetBool(IsChangeNamePopupForcedKey)) {
        Fire(EventNames::ShowChangeNamePopup);
        preferences.SaveData(IsChangeNamePopupForcedKey, true);
    }
    Fire(EventNames::FacebookLoginAdviceClosed);
    GetService<ISingleScreenService>().ClosePopup();
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::FacebookLoginMaybeLater, AdviceSource);
}

// The popup is not closed here: the login may yet fail or be cancelled.
void FacebookLoginAdvicePopupMediator::OnLoginClicked() {
    Fire(EventNames::LoginWithFacebook);
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::LoginWithFacebookButton, AdviceSource);
}

void FacebookLoginAdvicePopupMediator::OnAuthCompleted(const FacebookAuthenticationCompletedEvent& event) {
    if (event.IsSuccess) GetService<ISingleScreenService>().ClosePopup();
}

} // namespace Game::Facebook
