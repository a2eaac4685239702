#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "platform/core/any_json.h"
#include "shared/state/rewards/reward_models.h"

namespace Game::RewardExtension {

/// The typed model of a reward that the server sent; none for null and for a kind that has no model.
/// Only a claimed booster says whether it is new. Throws `JsonError` for a malformed reward.
std::optional<RewardModel> GetReward(const AnyJson& reward, bool forClaim);

/// The model as the member of a record, from which `GetReward` gives it back.
AnyJson ToAnyJson(const std::optional<RewardModel>& reward);

} // namespace Game::RewardExtension
