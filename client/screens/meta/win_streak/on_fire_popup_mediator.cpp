/*
 * Fades the background in, grows the panel, and reports the visit once the animation has been set
 * up. Pressing the okay button closes the popup and reports the click.
 */
#include "client/screens/meta/win_streak/on_fire_popup_mediator.h"

#include "client/framework/screen/i_single_screen_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {

using namespace Analytics;

void OnFirePopupMediator::WillAppear(const SceneData& data, const Payload& param) {
    SingleSceneMediator::WillAppear(data, param);
    _okButton->Clicked.Connect(*this, &OnFirePopupMediator::OnOkayClicked);

    // The tween only sets the end scale of 1, so the panel has to start from zero here to grow.
    // With a duration of 0.25 it grows from 0.25 to 0.5 seconds.
    _panel->SetLocalScale(0);
    Sequence(*this)
        .Append(TweenAlpha(_backgroundImage, _popupFadeAmount, _popupFadeDuration))
        .Append(TweenScale(_panel, 1, _popupFadeDuration));
    SendScreenVisit(*this, AnalyticsConstants::OnFirePopup);
}

void OnFirePopupMediator::OnOkayClicked() {
    GetService<ISingleScreenService>().ClosePopup();
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::OkayButton, AnalyticsConstants::OnFirePopup);
}

} // namespace Game::Screens
