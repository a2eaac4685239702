#pragma once

#include <vector>

#include "server/accounts/account.h"
#include "server/game_end/payout.h"
#include "shared/state/progressive_events/progressive_event_model.h"
#include "shared/state/progressive_events/user_progressive_event_model.h"
#include "shared/state/rewards/user_reward_model.h"

namespace LocalServer {

/// The event in which wins in a row set a player on fire: for a time, games pay a bonus.
class WinStreak {
    RECORD(WinStreak);
    FIELD(int, _winsInARow);
    FIELD(int, _minutesOnFire);
    FIELD(PayoutTable, _bonus);

public:
    Shared::ProgressiveEventModel Definition() const;
    Shared::UserProgressiveEventModel ProgressOf(const Account& account) const;
    std::vector<Shared::UserRewardModel> ActiveRewardsOf(const Account& account) const;
    /// Nothing, unless the player is on fire.
    Payout BonusFor(const Account& account, Shared::PlayerGameResultType outcome) const;

    /// A loss breaks the streak, and a draw leaves it. Games on fire do not count.
    void Count(Account& account, Shared::PlayerGameResultType outcome, Platform::DateTime now) const;
    /// Ends a fire whose time is up.
    void BurnOut(Account& account, Platform::DateTime now) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer
