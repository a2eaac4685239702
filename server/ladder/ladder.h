#pragma once

#include <optional>
#include <vector>

#include "server/accounts/account.h"
#include "shared/state/ladder/ladder_definition_model.h"
#include "shared/state/ladder/user_ladder_model.h"
#include "shared/state/rewards/reward_type.h"

namespace LocalServer {

/// A step of the ladder. It holds a prize, a feature or a studio; one that holds nothing marks the master rank.
struct Checkpoint {
    RECORD(Checkpoint);
    FIELD(int, Id);
    FIELD(int, Trophies);
    FIELD(std::optional<LocalServer::Prize>, Prize);
    FIELD(std::optional<Shared::FeatureType>, Feature);
    FIELD(std::optional<int>, Studio);

    Shared::LadderCheckpointType Type() const;
    /// Losing trophies takes no checkpoint away.
    bool IsReachedBy(const Account& account) const { return account.Rank >= Trophies; }

private:
    void AfterRead() const;
};

/// The track of checkpoints that players climb by trophies. Only prizes wait to be claimed.
class Ladder {
    RECORD(Ladder);
    FIELD(std::vector<Checkpoint>, _checkpoints);

public:
    Shared::LadderDefinitionModel Definition(const BoosterCatalog& boosters) const;

    Shared::UserLadderModel ProgressOf(const Account& account) const;
    int StudioOf(const Account& account) const;
    bool HasUnlocked(const Account& account, Shared::FeatureType feature) const;
    /// Claimed or not.
    std::vector<Prize> PrizesReachedBy(const Account& account) const;

    /// Pays a reached checkpoint once. Claiming it again returns the same rewards.
    std::vector<Platform::AnyJson> Claim(Account& account, int checkpointId, const BoosterCatalog& boosters) const;

private:
    void AfterRead() const;

    std::vector<Checkpoint> ReachedBy(const Account& account) const;
};

} // namespace LocalServer
