/*
 * Defines the codec that the claimable reward declares out of line.
 */
#include "shared/state/rewards/user_reward_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(UserRewardModel);

} // namespace ZQ::Tessaro::Shared
