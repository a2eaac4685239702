/*
 * Reduces whichever reward the variant holds to its kind and grand-prize flag, with an overload
 * picked by the held type.
 */
#include "shared/state/rewards/reward_models.h"

namespace ZQ::Tessaro::Shared {
namespace {

RewardBaseModel Generalise(const RewardBaseModel& reward) {
    return reward;
}

// `Kind` is deduced from the base class, so a `CoinRewardModel` gives `{Coin, IsGrandPrize}` and a
// new reward class needs no overload here.
template <RewardType Kind>
RewardBaseModel Generalise(const RewardOfKind<Kind>& reward) {
    return {Kind, reward.IsGrandPrize};
}

} // namespace

RewardBaseModel BaseOf(const RewardModel& reward) {
    return std::visit([](const auto& held) { return Generalise(held); }, reward);
}

} // namespace ZQ::Tessaro::Shared
