#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "server/prizes/prize.h"
#include "shared/state/boosters/user_booster_model.h"

namespace LocalServer {

/// Where a player stands with the winners wheel.
struct WheelProgress {
    RECORD(WheelProgress);
    FIELD(int, Wins);
    /// Drawn when the wins reach the target, and kept until the spin is claimed.
    FIELD(std::optional<int>, WinningSlot);
    FIELD(std::optional<Receipt>, LastReceipt);
};

/// A time in which games pay a bonus.
struct Fire {
    RECORD(Fire);
    FIELD(Platform::Guid, Id);
    FIELD(Platform::DateTime, EndsAt);
};

/// Where a player stands with the win streak.
struct StreakProgress {
    RECORD(StreakProgress);
    FIELD(int, Wins);
    FIELD(std::optional<LocalServer::Fire>, Fire);
};

/// A purchase that named itself, kept to answer a repeat of it.
struct Purchase {
    RECORD(Purchase);
    FIELD(Platform::Guid, Id);
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(int, Count);
};

/// What the server keeps of a player. What follows from it, such as the studio, is worked out when it is read.
struct Account {
    using ReceiptsByCheckpoint = std::map<int, Receipt>;

    RECORD(Account);
    FIELD(Platform::Guid, Id);
    FIELD(std::string, Name);
    FIELD(int, Avatar);
    FIELD(std::optional<std::string>, Picture);
    FIELD(int, Gold);
    FIELD(int, Trophies);
    /// The most trophies that the player ever had.
    FIELD(int, Rank);
    /// The unlocked boosters, also those that have run out.
    FIELD(std::vector<Shared::UserBoosterModel>, Boosters);
    FIELD(ReceiptsByCheckpoint, ClaimedCheckpoints);
    FIELD(WheelProgress, Wheel);
    FIELD(StreakProgress, Streak);
    /// The last one only: a client asks again for nothing but its last purchase.
    FIELD(std::optional<Purchase>, LastPurchase);

    void AddGold(int amount);
    void AddTrophies(int amount);

    bool Owns(Shared::BoosterType type) const;
    /// Refuses a booster that is not unlocked.
    Shared::UserBoosterModel& StockOf(Shared::BoosterType type);
};

/// The sum, kept between 0 and a ceiling that is far from overflowing.
int AddToHolding(int holding, int amount);

} // namespace LocalServer
