/*
 * Counts wins towards a spin, draws its slot and pays it on claim. The state lies in
 * `account.Wheel`: enough wins leave a slot waiting in `WinningSlot`, and claiming it leaves a
 * receipt while the next count runs. The waiting slot is stored as an index into `_slots`, so the
 * order of that list matters to accounts as well as to the client.
 */
#include "server/events/winners_wheel.h"

#include <algorithm>

#include "platform/core/json.h"
#include "platform/core/lists.h"
#include "server/boosters/booster_catalog.h"
#include "server/chance.h"
#include "server/refusal.h"
#include "shared/state/rewards/reward_models.h"

namespace LocalServer {
namespace {

using namespace Shared;
using Platform::AnyJson;

/// As many as the client draws.
constexpr int SlotCount = 8;

AnyJson RewardOf(const Prize& prize, const BoosterCatalog& boosters) {
    if (prize.IsGold()) return CoinRewardModel{{prize.IsGrand}, prize.Gold};

    BoosterRewardModel reward{{prize.IsGrand}};
    reward.BoosterRarity = boosters.Get(prize.Booster).RarityType;
    reward.BoosterType = prize.Booster;
    reward.Count = prize.Count;
    reward.IsNew = false;
    return reward;
}

} // namespace

ProgressiveEventModel WinnersWheel::Definition(const BoosterCatalog& boosters) const {
    const ProgressiveEventCycleItemModel spin{
        .TargetCount = static_cast<std::uint32_t>(_winsPerSpin),
        .Rewards = Platform::Transformed(_slots, [&](const Prize& prize) { return RewardOf(prize, boosters); }),
        .IsRandomReward = true};
    return {.EventCode = std::string(ProgressiveEventCode::WinnersWheel),
            .Type = ProgressiveEventType::Wheels,
            .Cycle = std::vector{spin},
            .CanReset = true};
}

UserProgressiveEventModel WinnersWheel::ProgressOf(const Account& account) const {
    const WheelProgress& wheel = account.Wheel;
    // Without a waiting spin the index is 0, the same as for the first slot, so the status decides
    // whether it means anything.
    return {.Type = ProgressiveEventType::Wheels,
            .EventCode = std::string(ProgressiveEventCode::WinnersWheel),
            .CurrentCount = static_cast<std::uint32_t>(wheel.Wins),
            .Status = wheel.WinningSlot ? ProgressiveEventStatus::WaitClaim : ProgressiveEventStatus::InProgress,
            .LastGainedRewardIndex = wheel.WinningSlot.value_or(0)};
}

void WinnersWheel::CountWin(Account& account, Chance& chance) const {
    WheelProgress& wheel = account.Wheel;
    // A waiting spin ends the test before the increment, so wins are not counted until it is
    // claimed.
    if (wheel.WinningSlot || ++wheel.Wins < _winsPerSpin) return;

    // Only the ladder unlocks boosters.
    std::vector<int> winnable;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Prize& prize = _slots.at(slot);
        if (prize.IsGold() || account.Owns(prize.Booster)) winnable.push_back(slot);
    }
    // The list is never empty, since `AfterRead` demands a gold slot. If slots 0, 3 and 5 are
    // winnable, each has the same chance, and the slot number is stored, not its place in this
    // list.
    wheel.WinningSlot = chance.Pick(winnable);
}

AnyJson WinnersWheel::Claim(Account& account, const BoosterCatalog& boosters) const {
    WheelProgress& wheel = account.Wheel;
    // The prize is paid before the assignment clears wins and slot, leaving just the receipt. A
    // repeated claim finds no slot and pays nothing more.
    if (wheel.WinningSlot) wheel = {.LastReceipt = Pay(_slots.at(*wheel.WinningSlot), account, boosters)};
    if (!wheel.LastReceipt) throw Refusal(RefusalCodes::NothingToClaim, "No spin is earned yet.");
    return RewardOf(wheel.LastReceipt->Prize, boosters);
}

void WinnersWheel::AfterRead() const {
    if (_winsPerSpin <= 0) throw std::invalid_argument("a spin must take a win at least");
    if (_slots.size() != SlotCount || std::ranges::none_of(_slots, &Prize::IsGold))
        throw std::invalid_argument(fmt::format("the wheel needs {} slots, some with gold", SlotCount));
}

} // namespace LocalServer
