/*
 * Defines the codecs of the owned tool and of the match tool derived from it.
 */
#include "shared/state/tools/user_tool_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(UserToolModel);
DEFINE_OUT_OF_LINE_CODEC(PlayerToolModel);

} // namespace ZQ::Tessaro::Shared
