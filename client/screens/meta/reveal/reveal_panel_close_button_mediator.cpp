/*
 * Brings the reveal popup's close button in with a delayed pop, and on a click fires the ladder's
 * reset event and then closes the popup.
 */
#include "client/screens/meta/reveal/reveal_panel_close_button_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float Overshoot = 1.1f;
constexpr float ButtonGrowDuration = 0.15f;
constexpr float ButtonSettleDuration = 0.1f;

} // namespace

void RevealPanelCloseButtonMediator::OnCreate() {
    ButtonBase::OnCreate();
    Fire(EventNames::LocalizationChanged);
}

void RevealPanelCloseButtonMediator::AppearAfter(float seconds) {
    // Hides the button at once, before the wait. With 1.5 s, it reaches 1.1 of its size at 1.65 s
    // and settles at 1.75 s.
    Object().SetLocalScale(0);
    Sequence(*this)
        .AppendInterval(seconds)
        .Append(TweenScale(*this, Overshoot, ButtonGrowDuration))
        .Append(TweenScale(*this, 1, ButtonSettleDuration));
}

void RevealPanelCloseButtonMediator::OnButtonClicked() {
    Fire(EventNames::ResetLadderScene);
    GetService<ISingleScreenService>().ClosePopup();
}

} // namespace Game::Screens
