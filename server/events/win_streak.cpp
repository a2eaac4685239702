/*
 * Counts a player's wins in a row and, at the set number, lights a fire that pays bonuses until it
 * ends. All progress lies in `account.Streak`: `Count` sets the fire, `BonusFor` pays while it is
 * there and `BurnOut` removes it. `Definition`, `ProgressOf` and `ActiveRewardsOf` describe the
 * event and that progress to the client.
 */
#include "server/events/win_streak.h"

#include "platform/core/json.h"
#include "shared/state/rewards/reward_models.h"

namespace LocalServer {

using namespace Shared;

ProgressiveEventModel WinStreak::Definition() const {
    WinStreakRewardModel reward;
    reward.Duration = _minutesOnFire;
    auto& items = reward.Items.emplace();
    for (const auto outcome : {PlayerGameResultType::Win, PlayerGameResultType::Draw, PlayerGameResultType::Lose}) {
        const Payout bonus = _bonus.For(outcome);
        items.push_back({.ResultType = outcome,
                         .EconomyOperatorType = OperatorType::Sum,
                         .ProgressOperatorType = OperatorType::Sum,
                         .Economy = EconomyModel{bonus.Gold},
                         .Progress = ProgressModel{.Trophy = bonus.Trophies}});
    }

    const ProgressiveEventCycleItemModel streak{.TargetCount = static_cast<std::uint32_t>(_winsInARow),
                                                .Rewards = std::vector<Platform::AnyJson>{reward}};
    return {.EventCode = std::string(ProgressiveEventCode::OnFire),
            .Type = ProgressiveEventType::WinStreak,
            .Cycle = std::vector{streak},
            .CanReset = true};
}

UserProgressiveEventModel WinStreak::ProgressOf(const Account& account) const {
    // Lighting the fire resets the wins, so during a fire the status tells the client about it,
    // not the count.
    return {.Type = ProgressiveEventType::WinStreak,
            .EventCode = std::string(ProgressiveEventCode::OnFire),
            .CurrentCount = static_cast<std::uint32_t>(account.Streak.Wins),
            .Status = account.Streak.Fire ? ProgressiveEventStatus::Claimed : ProgressiveEventStatus::InProgress};
}

std::vector<UserRewardModel> WinStreak::ActiveRewardsOf(const Account& account) const {
    const auto& fire = account.Streak.Fire;
    if (!fire) return {};
    // The id was drawn when the fire was lit, so repeated calls name the same reward.
    return {{.Id = fire->Id,
             .SourceId = std::string(ProgressiveEventCode::OnFire),
             .Reward = RewardBaseModel{.RewardType = RewardType::WinStreak},
             .CancelledAt = fire->EndsAt,
             .IsClaimed = true}};
}

// Looks at whether a fire is stored, not at the time, so `BurnOut` must run first for an ended one
// to stop paying.
Payout WinStreak::BonusFor(const Account& account, PlayerGameResultType outcome) const {
    return account.Streak.Fire ? _bonus.For(outcome) : Payout{};
}

void WinStreak::Count(Account& account, PlayerGameResultType outcome, Platform::DateTime now) const {
    StreakProgress& streak = account.Streak;
    if (streak.Fire) return;

    if (outcome == PlayerGameResultType::Lose) streak.Wins = 0;
    // With three wins needed, win, win, draw, win lights the fire. The assignment replaces the
    // whole progress, so the count starts afresh once the fire is out.
    if (outcome == PlayerGameResultType::Win && ++streak.Wins >= _winsInARow)
        streak = {.Fire = Fire{.Id = Platform::Guid::NewGuid(), .EndsAt = now + std::chrono::minutes(_minutesOnFire)}};
}

void WinStreak::BurnOut(Account& account, Platform::DateTime now) const {
    auto& fire = account.Streak.Fire;
    // The end itself is already outside the fire.
    if (fire && now >= fire->EndsAt) fire.reset();
}

void WinStreak::AfterRead() const {
    if (_winsInARow <= 0 || _minutesOnFire <= 0) throw std::invalid_argument("the streak needs wins and minutes");
}

} // namespace LocalServer
