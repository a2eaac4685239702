/*
 * Defines the codec for a user's progress in an event.
 */
#include "shared/state/progressive_events/user_progressive_event_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(UserProgressiveEventModel);

} // namespace ZQ::Tessaro::Shared
