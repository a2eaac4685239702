#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/assets/template.h"
#include "shared/state/rewards/reward_models.h"

namespace Game::Screens {

/// The template that shows one kind of reward.
struct WinnersWheelRewardDisplayModel {
    RECORD(WinnersWheelRewardDisplayModel);
    FIELD(ZQ::Tessaro::Shared::RewardType, RewardType);
    FIELD(Template, Display);
};

/// One slice of the wheel.
class WinnersWheelItemSlotViewController final : public MonoServiceLayer {
public:
    /// A kind that has no display is logged, and leaves the slot empty.
    void DisplayReward(const RewardModel& reward);
    /// Empty while the slot is.
    Handle<SceneObject> DisplayedRewardObject() const { return _displayedRewardObject; }

private:
    RECORD(WinnersWheelItemSlotViewController, Component);
    FIELD(std::vector<WinnersWheelRewardDisplayModel>, _displays);

    Handle<SceneObject> _displayedRewardObject;
};

} // namespace Game::Screens
