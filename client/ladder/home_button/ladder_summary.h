#pragma once

#include <optional>
#include <vector>

#include "client/app/game_namespace.h"
#include "shared/state/ladder/ladder_definition_model.h"
#include "shared/state/ladder/ladder_reward_model.h"
#include "shared/state/ladder/user_ladder_model.h"

namespace Game::Ladder {

enum class LadderBadge { None, NextReward, ClaimReward, MultipleRewards };

/// All that the home screen says of the ladder.
struct LadderSummary {
    int Trophy = 0;
    /// The master rank counts as a studio. None once all are reached.
    std::optional<int> NextStudioTrophy;
    /// How far the player has come towards that studio.
    float Fill = 0;
    int UnclaimedCount = 0;

    LadderBadge Badge = LadderBadge::None;
    /// The reward that the badge stands for, if it is just one, and where that lies on the way.
    std::optional<LadderRewardModel> Reward;
    float RewardPosition = 0;
};

LadderSummary Summarize(const std::vector<LadderCheckpointDefinitionModel>& ladder,
                        const std::vector<UserLadderCheckpointModel>& unlocked, int trophy);

} // namespace Game::Ladder
