/*
 * Runs the popup that asks for confirmation before a Facebook logout. Clicks are connected when it
 * appears and dropped before it goes. Both answers close the popup and report under the same
 * analytics event, told apart by the stage Canceled or LoggedOut; confirming fires the logout
 * event first.
 */
#include "client/services/facebook/facebook_logout_popup_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Facebook {

using namespace Analytics;

void FacebookLogoutAreYouSurePopupMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    _closeButton->Clicked.Connect(*this, &FacebookLogoutAreYouSurePopupMediator::OnCloseClicked);
    _logoutButton->Clicked.Connect(*this, &FacebookLogoutAreYouSurePopupMediator::OnLogoutClicked);
    SendScreenVisit(*this, "FacebookAreYouSure");
}

// The handlers go first and the base class last, the reverse of WillAppear.
void FacebookLogoutAreYouSurePopupMediator::WillDisappear(bool willDestroy) {
    _closeButton->Clicked.Disconnect(*this);
    _logoutButton->Clicked.Disconnect(*this);
    SingleSceneMediator::WillDisappear(willDestroy);
}

void FacebookLogoutAreYouSurePopupMediator::OnCloseClicked() {
    GetService<ISingleScreenService>().ClosePopup();
    GetService<IAnalyticsService>().SendSpecialEvent(AnalyticsConstants::FbLogoutPopup, "Canceled", "", "",
                                                     ParentTable::GAMEEVENT);
}

// The logout itself is not done here: the event asks for it, and no result is awaited before the
// popup closes.
void FacebookLogoutAreYouSurePopupMediator::OnLogoutClicked() {
    Fire(EventNames::LogoutFromFacebook);
    GetService<ISingleScreenService>().ClosePopup();
    GetService<IAnalyticsService>().SendSpecialEvent(AnalyticsConstants::FbLogoutPopup, "LoggedOut", "", "",
                                                     ParentTable::GAMEEVENT);
}

} // namespace Game::Facebook
