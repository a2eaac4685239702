#pragma once

#include "platform/core/record.h"
#include "server/shared_namespace.h"
#include "shared/state/boosters/booster_type.h"

namespace LocalServer {

class BoosterCatalog;
struct Account;

/// What a checkpoint or a slot of the wheel pays: either gold, or a count of one booster.
struct Prize {
    RECORD(Prize);
    FIELD(int, Gold);
    FIELD(Shared::BoosterType, Booster);
    FIELD(int, Count);
    FIELD(bool, IsGrand);

    bool IsGold() const { return Booster == Shared::BoosterType::None; }

private:
    void AfterRead() const;
};

/// A prize as it was paid, kept to answer a repeated claim.
struct Receipt {
    RECORD(Receipt);
    FIELD(LocalServer::Prize, Prize);
    /// The prize unlocked its booster.
    FIELD(bool, IsNew);
};

Receipt Pay(const Prize& prize, Account& account, const BoosterCatalog& boosters);

} // namespace LocalServer
