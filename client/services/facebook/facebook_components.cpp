/*
 * Enters the Facebook feature's service, view controllers and popup mediators in the caller's
 * component table, with one call for a class. It keeps no state of its own, and the table stays
 * the caller's.
 */
#include "client/services/facebook/facebook_components.h"

#include "client/services/facebook/account_selection_popup.h"
#include "client/services/facebook/facebook_login_advice_popup_mediator.h"
#include "client/services/facebook/facebook_login_button.h"
#include "client/services/facebook/facebook_login_popup.h"
#include "client/services/facebook/facebook_logout_popup_mediator.h"
#include "client/services/facebook/facebook_service.h"
#include "client/services/facebook/home_facebook_login_advisor_mediator.h"
#include "client/services/facebook/player_image_mediator.h"

namespace Game::Facebook {

// A new view or mediator of this feature needs its line here as well. Plain data records, such as
// the service's GraphMe, have a RECORD too but are not entered.
void AddFacebookComponents(ComponentTable& components) {
    components.Add<FacebookService>();
    components.Add<AccountSelectionUserFrameViewController>();
    components.Add<FbLoginAccountSelectionPopupMediator>();
    components.Add<FacebookLoginAdvicePopupMediator>();
    components.Add<FacebookLoginButtonViewController>();
    components.Add<FacebookLoginButtonMediator>();
    components.Add<FacebookLoginPopupViewController>();
    components.Add<FacebookLoginPopupMediator>();
    components.Add<FacebookLogoutAreYouSurePopupMediator>();
    components.Add<HomeFacebookLoginAdvisorMediator>();
    components.Add<PlayerImageMediator>();
}

} // namespace Game::Facebook
