#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "shared/state/ladder/ladder_definition_model.h"
#include "shared/state/ladder/ladder_reward_model.h"

namespace Game::Ladder {

namespace LadderRewardExtension {

/// The typed model of a reward that the server sent; none for a kind that has no model. Only a claimed booster or tool
/// says whether it is new. Throws `JsonError` for a malformed reward.
std::optional<LadderRewardModel> GetReward(const AnyJson& reward, bool forClaim);

/// Appends the models of these rewards in their order, with an empty entry for each that has none.
void AppendRewards(std::vector<AnyJson>& models, const std::optional<std::vector<AnyJson>>& rewards, bool forClaim);

} // namespace LadderRewardExtension

/// The one reward of a converted checkpoint that is ever shown.
std::optional<LadderRewardModel> FirstReward(const LadderCheckpointDefinitionModel& checkpoint);

/// None unless the first reward is a T.
template <class T>
std::optional<T> FirstRewardAs(const LadderCheckpointDefinitionModel& checkpoint) {
    const auto reward = FirstReward(checkpoint);
    return reward && std::holds_alternative<T>(*reward) ? std::optional(std::get<T>(*reward)) : std::nullopt;
}

} // namespace Game::Ladder
