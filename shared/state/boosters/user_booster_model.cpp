/*
 * Defines the codecs that both booster records declare out of line.
 */
#include "shared/state/boosters/user_booster_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(UserBoosterModel);
DEFINE_OUT_OF_LINE_CODEC(PlayerBoosterModel);

} // namespace ZQ::Tessaro::Shared
