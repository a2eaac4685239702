/*
 * Defines both ladder records' codecs here, so the header needs no JSON include.
 */
#include "shared/state/ladder/user_ladder_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(UserLadderCheckpointModel);
DEFINE_OUT_OF_LINE_CODEC(UserLadderModel);

} // namespace ZQ::Tessaro::Shared
