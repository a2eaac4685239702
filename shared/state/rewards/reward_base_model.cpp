/*
 * Defines the codec that the common reward record declares out of line.
 */
#include "shared/state/rewards/reward_base_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(RewardBaseModel);

} // namespace ZQ::Tessaro::Shared
