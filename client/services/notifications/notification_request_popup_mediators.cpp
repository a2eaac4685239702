/*
 * Runs the popup that asks the player to allow notifications. It fades in the background, scales
 * up the panel and then waits for one of two buttons. Either answer first reports the click to
 * analytics, then acts on the notification service, and ends in Close, which undoes the
 * connections made on appearing.
 */
#include "client/services/notifications/notification_request_popup_mediators.h"

#include "client/framework/screen/i_single_screen_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "client/services/notifications/i_local_notification_service.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/tweens.h"

namespace Game::LocalNotification {

using namespace Analytics;

void NotificationRequestPopupMediators::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    _approveButton->Clicked.Connect(*this, &NotificationRequestPopupMediators::OnApprove);
    _laterButton->Clicked.Connect(*this, &NotificationRequestPopupMediators::OnLater);

    // The panel's tween is second in the sequence, so without this the panel would stand at full
    // size while the background fades in. At the default 0.25 for each step, the whole entrance
    // takes 0.5.
    _panel->SetLocalScale(0);
    Sequence(*this)
        .Append(TweenAlpha(_backgroundImage, _popupFadeAmount, _popupFadeDuration))
        .Append(TweenScale(_panel, 1, _popupFadeDuration).Ease(Ease::OutBack));
    SendScreenVisit(*this, AnalyticsConstants::NotificationRequestPopup);
}

void NotificationRequestPopupMediators::OnLater() {
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::NotificationRequestLaterButton,
                                                     AnalyticsConstants::NotificationRequestPopup);
    // Kept in UTC, so that a change of time zone does not move the moment from which the next
    // request is counted.
    GetService<ILocalNotificationService>().SetLastAuthorizationRequestDateTime(GetEngine().Get<IClock>().UtcNow());
    Close();
}

void NotificationRequestPopupMediators::OnApprove() {
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::NotificationRequestApproveButton,
                                                     AnalyticsConstants::NotificationRequestPopup);
    GetService<ILocalNotificationService>().RequestNotificationAuthorization();
    Close();
}

void NotificationRequestPopupMediators::Close() {
    // The buttons are cut off before the popup closes, so that a second tap cannot run a handler
    // again.
    _approveButton->Clicked.Disconnect(*this);
    _laterButton->Clicked.Disconnect(*this);
    GetService<ISingleScreenService>().ClosePopup();
}

} // namespace Game::LocalNotification
