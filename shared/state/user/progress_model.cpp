/*
 * Defines the codecs of both progress records in this one place.
 */
#include "shared/state/user/progress_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(ProgressModel);
DEFINE_OUT_OF_LINE_CODEC(UserProgressModel);

} // namespace ZQ::Tessaro::Shared
