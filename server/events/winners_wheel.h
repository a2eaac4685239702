#pragma once

#include <vector>

#include "server/accounts/account.h"
#include "shared/state/progressive_events/progressive_event_model.h"
#include "shared/state/progressive_events/user_progressive_event_model.h"

namespace LocalServer {

class Chance;

/// The event in which a number of wins earns a spin.
class WinnersWheel {
    RECORD(WinnersWheel);
    FIELD(int, _winsPerSpin);
    FIELD(std::vector<Prize>, _slots);

public:
    Shared::ProgressiveEventModel Definition(const BoosterCatalog& boosters) const;
    Shared::UserProgressiveEventModel ProgressOf(const Account& account) const;

    /// The win that earns a spin also draws its slot, because the client reads it before it claims.
    void CountWin(Account& account, Chance& chance) const;
    /// Pays the waiting spin. Until the next is earned, claiming again returns the same reward.
    Platform::AnyJson Claim(Account& account, const BoosterCatalog& boosters) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer
