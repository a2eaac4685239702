#pragma once

#include "platform/core/record.h"
#include "server/shared_namespace.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/game/game_result_type.h"

namespace LocalServer {

/// What a game adds to a player's holdings, or takes from them.
struct Payout {
    RECORD(Payout);
    FIELD(int, Trophies);
    FIELD(int, Gold);
};

/// A payout for each way in which a game can end.
struct PayoutTable {
    RECORD(PayoutTable);
    FIELD(Payout, Win);
    FIELD(Payout, Draw);
    FIELD(Payout, Lose);

    Payout For(Shared::PlayerGameResultType outcome) const {
        switch (outcome) {
            case Shared::PlayerGameResultType::Win: return Win;
            case Shared::PlayerGameResultType::Draw: return Draw;
            case Shared::PlayerGameResultType::Lose: return Lose;
            default: return {};
        }
    }
};

/// What games pay.
struct Payouts {
    RECORD(Payouts);
    FIELD(PayoutTable, Normal);
    FIELD(PayoutTable, Tutorial);
    /// On top, for a player who has linked Facebook.
    FIELD(PayoutTable, FacebookBonus);
    /// The booster that a player has in every game that the client runs by itself.
    FIELD(Shared::BoosterType, SinglePlayerBooster);
};

} // namespace LocalServer
