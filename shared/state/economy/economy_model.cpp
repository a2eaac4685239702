/*
 * Defines the codec of `EconomyModel` here, so its header need not include the JSON header.
 */
#include "shared/state/economy/economy_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(EconomyModel);

} // namespace ZQ::Tessaro::Shared
