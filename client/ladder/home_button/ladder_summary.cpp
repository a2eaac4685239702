/*
 * Works out what the home button shows, from its arguments alone and without keeping state.
 * Summarize first fixes the stretch of trophies that the slider covers, since the fill and the
 * reward's position are both measured on it. The number of unclaimed checkpoints then picks the
 * badge: none looks ahead to the next reward, one tries to show that reward, and more are just
 * counted.
 */
#include "client/ladder/home_button/ladder_summary.h"

#include "client/ladder/checkpoint_lists.h"
#include "client/ladder/definition/ladder_reward_extension.h"
#include "client/ladder/trophy_fraction.h"

namespace Game::Ladder {
namespace {

using Checkpoint = LadderCheckpointDefinitionModel;
using Checkpoints = std::vector<Checkpoint>;
using UserCheckpoints = std::vector<UserLadderCheckpointModel>;
using enum LadderCheckpointType;

/// The stretch of trophies that the slider stands for.
struct Stretch {
    int From = 0;
    int To = 0;

    // Past the end it stays at 1: on a stretch from 100 to 300, 350 trophies give 1.
    float PositionOf(int trophy) const { return To < trophy ? 1 : TrophyFraction(trophy, From, To); }
};

/// The earlier one on a tie; null when none passes.
template <class Test>
const Checkpoint* FindLowest(const Checkpoints& ladder, const Test& test) {
    const Checkpoint* lowest = nullptr;
    for (const Checkpoint& checkpoint : ladder) {
        if (test(checkpoint) && (!lowest || checkpoint.Trophy < lowest->Trophy)) lowest = &checkpoint;
    }
    return lowest;
}

std::optional<int> NextStudioTrophy(const Checkpoints& ladder, const UserCheckpoints& unlocked) {
    // Goes by what is unlocked, not by the trophy count, and by the lowest trophy rather than the
    // order of the list.
    const Checkpoint* next = FindLowest(ladder, [&](const Checkpoint& checkpoint) {
        return (checkpoint.CheckpointType == Studio || checkpoint.CheckpointType == MasterRank) &&
               !HoldsCheckpoint(unlocked, checkpoint.Id);
    });
    return next ? std::optional(next->Trophy) : std::nullopt;
}

/// Of the first studio that was passed, not the last: the slider does not begin again with each one.
int PreviousStudioTrophy(const Checkpoints& ladder, int trophy) {
    // With studios listed at 100 and 300, 350 trophies give 100. Exactly 100 trophies give 0,
    // because a studio must lie strictly below.
    const auto previous = std::ranges::find_if(ladder, [trophy](const Checkpoint& checkpoint) {
        return checkpoint.CheckpointType == Studio && checkpoint.Trophy < trophy;
    });
    return previous == ladder.end() ? 0 : previous->Trophy;
}

void ShowNextReward(LadderSummary& summary, const Checkpoints& ladder, const UserCheckpoints& claimed,
                    Stretch stretch) {
    // Must lie above the player's trophies and below the next studio, so the badge falls within
    // the stretch.
    const Checkpoint* next = FindLowest(ladder, [&](const Checkpoint& checkpoint) {
        return (checkpoint.CheckpointType == Feature || checkpoint.CheckpointType == Reward) &&
               !HoldsCheckpoint(claimed, checkpoint.Id) && summary.Trophy < checkpoint.Trophy &&
               checkpoint.Trophy < stretch.To;
    });
    if (!next) return;

    summary.Reward = FirstReward(*next);
    summary.RewardPosition = stretch.PositionOf(next->Trophy);
    // A checkpoint without rewards leaves the badge at None.
    if (summary.Reward) summary.Badge = LadderBadge::NextReward;
}

/// A reward that has no place on the slider is counted instead.
void ShowClaimableReward(LadderSummary& summary, const std::optional<Checkpoint>& checkpoint, Stretch stretch) {
    // The fallback, kept when the checkpoint is not in the ladder, is not of type Reward, has no
    // reward, or lies before the stretch.
    summary.Badge = LadderBadge::MultipleRewards;
    if (!checkpoint || checkpoint->CheckpointType != Reward) return;

    summary.Reward = FirstReward(*checkpoint);
    summary.RewardPosition = stretch.PositionOf(checkpoint->Trophy);
    if (summary.Reward && summary.RewardPosition >= 0)
        summary.Badge = summary.RewardPosition < 1 ? LadderBadge::ClaimReward : LadderBadge::None;
}

} // namespace

LadderSummary Summarize(const Checkpoints& ladder, const UserCheckpoints& unlocked, int trophy) {
    LadderSummary summary{.Trophy = trophy, .NextStudioTrophy = NextStudioTrophy(ladder, unlocked)};
    // With no studio left the stretch ends at 1, so a player with 500 trophies sees a full slider.
    const Stretch stretch{PreviousStudioTrophy(ladder, trophy), summary.NextStudioTrophy.value_or(1)};
    summary.Fill = stretch.PositionOf(trophy);

    // A copy, because the full list is still needed below.
    UserCheckpoints claimable = unlocked;
    std::erase_if(claimable, [](const auto& checkpoint) { return checkpoint.IsClaimed; });
    summary.UnclaimedCount = static_cast<int>(claimable.size());

    if (claimable.empty()) {
        // Nothing is claimable here, so every unlocked checkpoint is a claimed one and the list
        // can serve as such.
        ShowNextReward(summary, ladder, unlocked, stretch);
    } else if (claimable.size() == 1) {
        ShowClaimableReward(summary, FindFirst(ladder, &Checkpoint::Id, claimable.front().CheckpointId), stretch);
    } else {
        summary.Badge = LadderBadge::MultipleRewards;
    }
    return summary;
}

} // namespace Game::Ladder
