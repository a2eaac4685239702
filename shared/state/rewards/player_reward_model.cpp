/*
 * Defines the codecs that the payout record and its lines declare out of line.
 */
#include "shared/state/rewards/player_reward_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(PlayerRewardItemModel);
DEFINE_OUT_OF_LINE_CODEC(PlayerRewardModel);

} // namespace ZQ::Tessaro::Shared
