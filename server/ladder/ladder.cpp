/*
 * Turns a list of checkpoints into the definition that clients see, an account's progress along
 * it, and the prizes it pays. AfterRead insists on rising trophies, because ReachedBy finds the
 * reached checkpoints by binary search and the questions about progress, studio, features and
 * prizes all build on it. Claim keeps a receipt in the account, so a repeated claim shows the same
 * reward without paying again.
 */
#include "server/ladder/ladder.h"

#include <algorithm>
#include <set>

#include "platform/core/json.h"
#include "platform/core/lists.h"
#include "server/boosters/booster_catalog.h"
#include "server/refusal.h"
#include "shared/state/ladder/ladder_reward_model.h"

namespace LocalServer {
namespace {

using namespace Shared;
using Platform::AnyJson;

AnyJson LadderRewardOf(const Receipt& receipt, const BoosterCatalog& boosters) {
    const Prize& prize = receipt.Prize;
    if (prize.IsGold()) return LadderCoinRewardModel{{}, prize.Gold};

    LadderBoosterRewardModel reward;
    reward.BoosterRarity = boosters.Get(prize.Booster).RarityType;
    reward.BoosterType = prize.Booster;
    reward.Count = prize.Count;
    reward.IsNew = receipt.IsNew;
    return reward;
}

std::vector<AnyJson> RewardsOf(const Checkpoint& checkpoint, const BoosterCatalog& boosters) {
    if (checkpoint.Prize) return {LadderRewardOf({.Prize = *checkpoint.Prize}, boosters)};
    if (checkpoint.Feature) return {LadderFeatureRewardModel{{}, *checkpoint.Feature}};
    if (checkpoint.Studio) return {LadderStudioRewardModel{{}, *checkpoint.Studio}};
    return {};
}

} // namespace

LadderCheckpointType Checkpoint::Type() const {
    if (Prize) return LadderCheckpointType::Reward;
    if (Feature) return LadderCheckpointType::Feature;
    // A checkpoint that holds nothing is a master rank, and RewardsOf gives it an empty list.
    return Studio ? LadderCheckpointType::Studio : LadderCheckpointType::MasterRank;
}

void Checkpoint::AfterRead() const {
    // The flags add up as integers: a prize with a studio makes 2 and is refused, while 0 is
    // allowed.
    if (Prize.has_value() + Feature.has_value() + Studio.has_value() > 1)
        throw std::invalid_argument("a checkpoint holds only one of prize, feature and studio");
}

LadderDefinitionModel Ladder::Definition(const BoosterCatalog& boosters) const {
    return {Platform::Transformed(_checkpoints, [&](const Checkpoint& checkpoint) {
        return LadderCheckpointDefinitionModel{.Id = checkpoint.Id,
                                               .Trophy = checkpoint.Trophies,
                                               .CheckpointType = checkpoint.Type(),
                                               .Rewards = RewardsOf(checkpoint, boosters),
                                               .IsAutoClaim = !checkpoint.Prize};
    })};
}

UserLadderModel Ladder::ProgressOf(const Account& account) const {
    return {Platform::Transformed(ReachedBy(account), [&](const Checkpoint& checkpoint) {
        // Only prizes have to be claimed, so a reached checkpoint without one counts as claimed at
        // once.
        const bool isClaimed = !checkpoint.Prize || account.ClaimedCheckpoints.contains(checkpoint.Id);
        return UserLadderCheckpointModel{.CheckpointId = checkpoint.Id, .IsClaimed = isClaimed};
    })};
}

int Ladder::StudioOf(const Account& account) const {
    int studio = 0;
    // Studio numbers rise along the ladder, so the last one reached is the highest: checkpoints
    // with none, 1, none and 2 give 2. The result is 0 before the first studio.
    for (const Checkpoint& checkpoint : ReachedBy(account)) studio = checkpoint.Studio.value_or(studio);
    return studio;
}

bool Ladder::HasUnlocked(const Account& account, FeatureType feature) const {
    // Checkpoints without a feature yield an empty optional, which equals no feature.
    return Platform::Contains(Platform::Transformed(ReachedBy(account), &Checkpoint::Feature), feature);
}

// Includes the prizes that have been claimed already.
std::vector<Prize> Ladder::PrizesReachedBy(const Account& account) const {
    std::vector<Prize> prizes;
    for (const Checkpoint& checkpoint : ReachedBy(account)) {
        if (checkpoint.Prize) prizes.push_back(*checkpoint.Prize);
    }
    return prizes;
}

std::vector<AnyJson> Ladder::Claim(Account& account, int checkpointId, const BoosterCatalog& boosters) const {
    const auto checkpoint = std::ranges::find(_checkpoints, checkpointId, &Checkpoint::Id);
    // An unknown id gets the same refusal as a checkpoint that is still ahead.
    if (checkpoint == _checkpoints.end() || !checkpoint->IsReachedBy(account))
        throw Refusal(RefusalCodes::NothingToClaim, "The checkpoint is not reached.");
    if (!checkpoint->Prize) return RewardsOf(*checkpoint, boosters);

    auto& receipts = account.ClaimedCheckpoints;
    // The check must come first: emplace evaluates its arguments even when the key exists, so
    // without it Pay would run again on each repeat.
    if (!receipts.contains(checkpointId)) receipts.emplace(checkpointId, Pay(*checkpoint->Prize, account, boosters));
    return {LadderRewardOf(receipts.at(checkpointId), boosters)};
}

void Ladder::AfterRead() const {
    std::set<int> ids;
    int trophies = 0;
    int studio = 0;
    for (const Checkpoint& checkpoint : _checkpoints) {
        const auto require = [&](bool holds, std::string_view need) {
            if (!holds) throw std::invalid_argument(fmt::format("checkpoint {} needs {}", checkpoint.Id, need));
        };
        require(checkpoint.Id > 0 && ids.insert(checkpoint.Id).second, "an id of its own, above 0");
        // The count starts at 0, so the first checkpoint needs at least 1 trophy, and equal
        // neighbours are refused.
        require(checkpoint.Trophies > trophies, "more trophies than the one before");
        // Only checkpoints with a studio advance the count, so 1 followed by 3 fails, as 2 is due.
        if (checkpoint.Studio) require(checkpoint.Studio == ++studio, "the next studio's number");
        trophies = checkpoint.Trophies;
    }
}

std::vector<Checkpoint> Ladder::ReachedBy(const Account& account) const {
    const auto isReached = [&](const Checkpoint& checkpoint) { return checkpoint.IsReachedBy(account); };
    // The search needs all reached checkpoints to stand before the others. If two of three are
    // reached, it stops at the third and copies of the first two are returned.
    return {_checkpoints.begin(), std::ranges::partition_point(_checkpoints, isReached)};
}

} // namespace LocalServer
