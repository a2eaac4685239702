/*
 * Runs the wheel's screen from the spin to the exit. The spin button asks the server for the
 * reward, and the answer either starts the wheel or gives the button back. The end of the spin
 * leads to the reveal, which brings up the claim button, and that one leaves for the home screen.
 * The slot to stop at comes from the data read in Initialize, not from the claim's answer.
 */
#include "client/screens/meta/wheel/winners_wheel_scene_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/net/progressive_events/progressive_event_calls.h"
#include "client/net/user/user_events.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {
namespace {

using Analytics::AnalyticsConstants::WinnersWheelScreen;

constexpr std::string_view SpinButtonClicked = "SpinButtonClicked";
constexpr std::string_view ClaimButtonClicked = "ClaimButtonClicked";
constexpr std::string_view WinnersWheelReward = "WinnersWheelReward";
constexpr std::string_view SomethingWentWrongKey = "SomethingWentWrong";

constexpr float SpinButtonFadeDuration = 0.05f;

Handle<CanvasGroup> GroupOf(const Component& component) {
    return component.Object().Get<CanvasGroup>();
}

} // namespace

void WinnersWheelSceneMediator::Initialize() {
    _spinButton->Clicked.Connect(*this, [this] { ClaimSpin(); });
    _claimButton->Clicked.Connect(*this, &WinnersWheelSceneMediator::Leave);
    _wheel->OnSpinFinished.Connect(*this, &WinnersWheelSceneMediator::OnSpinFinished);

    _wheelData = GetService<Network::IWinnersWheelService>().GetWinnersWheelData();
    if (_wheelData) _wheel->LoadRewards(_wheelData->WheelRewards);

    // With the defaults each one-second loop adds another 45 degrees, a full turn in 8 s. The
    // linear ease keeps the speed even where one loop meets the next.
    TweenRotation(_backgroundShine, _backgroundShineRotationSpeed, _backgroundShineRotationDuration)
        .Ease(Ease::Linear)
        .LoopForever(Loop::Incremental);
}

// The visit is reported even when the screen is left at once for want of data.
void WinnersWheelSceneMediator::DidAppear() {
    SingleSceneMediator::DidAppear();
    Analytics::SendScreenVisit(*this, WinnersWheelScreen);

    // The only other way out leads through a spin.
    if (!_wheelData) Fire(EventNames::OpenHomeScreen);
}

Task WinnersWheelSceneMediator::ClaimSpin() {
    // Off before the request goes out, so that a second tap cannot send another claim while the
    // answer is awaited.
    _spinButton->SetInteractable(false);
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(SpinButtonClicked, WinnersWheelScreen);

    const auto call = ProgressiveEvents::ClaimProgressiveEventRewardCall(
        {.Type = ProgressiveEventType::Wheels, .EventCode = std::string(ProgressiveEventCode::WinnersWheel)});
    const auto answer = co_await Ask(*this, call);
    if (answer) {
        OnClaimed(answer.Data());
    } else {
        OnClaimFailed();
    }
}

void WinnersWheelSceneMediator::OnClaimed(const ProgressiveEventClaimRewardDto& claim) {
    // New user info, where the answer carries it, is passed on at once and does not wait for the
    // wheel to stop.
    if (claim.UserInfoModel) Fire(EventNames::UpdateUserInfo, Network::UpdateUserInfoEvent{*claim.UserInfoModel});
    // Needs the wheel data, as value() throws without it. The spin is not awaited: it goes on over
    // the coming frames, and its end arrives through OnSpinFinished.
    _wheel->StartSpin(_wheelData.value().WiningAwardIndex);
    TweenAlpha(GroupOf(*_spinButton), 0, SpinButtonFadeDuration).OnComplete([this] {
        _spinButton->Object().SetActive(false);
    });
    GetService<Analytics::IAnalyticsService>().SendSpecialEvent(
        WinnersWheelReward, claim.Reward.TypeName().value_or(""), std::to_string(claim.CycleIndex),
        ToString(claim.Type), Analytics::ParentTable::GAMEEVENT);
}

// The wheel has not moved yet, since it starts after a successful claim, so giving the button back
// is enough for another try.
void WinnersWheelSceneMediator::OnClaimFailed() {
    _spinButton->SetInteractable(true);
    // The event of a refused claim keeps none of the server's messages.
    LogError("Error claiming reward: ");
    const auto& localization = GetService<Localization::ILocalizationService>();
    Fire(EventNames::ShowFloatingText, Common::FloatingTextEvent{localization.GetWord(SomethingWentWrongKey)});
}

void WinnersWheelSceneMediator::OnSpinFinished(const WinnersWheelItemSlotViewController* slot) {
    // Without a slot the empty handle skips the lift, but the claim button still appears, and with
    // it the way out.
    _revealView->RevealReward(slot ? slot->DisplayedRewardObject() : Handle<SceneObject>(), GroupOf(*_wheel),
                              GroupOf(*_claimButton));
}

void WinnersWheelSceneMediator::Leave() {
    // Disconnected first, so that a second tap neither reports another click nor opens the home
    // screen twice.
    _claimButton->Clicked.DisconnectAll();
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(ClaimButtonClicked, WinnersWheelScreen);
    Fire(EventNames::OpenHomeScreen);
}

} // namespace Game::Screens
