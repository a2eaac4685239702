/*
 * Fills a wheel slot by looking up the row for the reward's kind, creating that row's template
 * under the slot, and handing it the reward.
 */
#include "client/screens/meta/wheel/winners_wheel_item_slot_view_controller.h"

#include "client/screens/meta/wheel/winners_wheel_reward_displays.h"
#include "platform/core/lists.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

void WinnersWheelItemSlotViewController::DisplayReward(const RewardModel& reward) {
    const RewardType kind = BaseOf(reward).RewardType;
    const auto row = FindFirst(_displays, &WinnersWheelRewardDisplayModel::RewardType, kind);
    if (!row) return LogError(fmt::format("Can't find prefab for reward type: {}", kind));

    _displayedRewardObject = row->Display.Instantiate(Object());
    // The template must carry a component of this base type, so the slot needn't know which
    // display it made.
    _displayedRewardObject->Get<WinnersWheelRewardDisplayBase>().DisplayReward(reward);
}

} // namespace Game::Screens
