#pragma once

#include <optional>

#include "client/framework/screen/single_scene_mediator.h"
#include "client/net/user/i_winners_wheel_service.h"
#include "client/screens/meta/wheel/winners_wheel_reveal_view_controller.h"
#include "client/screens/meta/wheel/winners_wheel_view_controller.h"
#include "platform/engine/ui/controls/button.h"
#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"

namespace Game::Screens {

/// The wheel's screen. Spin claims the reward; the wheel only acts out what the server has already paid.
class WinnersWheelSceneMediator final : public SingleSceneMediator {
    void Initialize() override;
    void DidAppear() override;

    Task ClaimSpin();
    void OnClaimed(const ProgressiveEventClaimRewardDto& claim);
    void OnClaimFailed();
    void OnSpinFinished(const WinnersWheelItemSlotViewController* slot);
    void Leave();

    RECORD(WinnersWheelSceneMediator, SingleSceneMediator);
    // The wheel and both buttons have a `CanvasGroup`, by which they fade.
    FIELD(Handle<WinnersWheelViewController>, _wheel);
    FIELD(Handle<Button>, _spinButton);
    FIELD(Handle<Button>, _claimButton);
    FIELD(Handle<WinnersWheelRevealViewController>, _revealView);
    FIELD(Handle<SceneObject>, _backgroundShine);
    FIELD(float, _backgroundShineRotationSpeed, 45);
    FIELD(float, _backgroundShineRotationDuration, 1);

    /// As it was when the screen opened: the claim resets the user's.
    std::optional<Network::WinnersWheelData> _wheelData;
};

} // namespace Game::Screens
