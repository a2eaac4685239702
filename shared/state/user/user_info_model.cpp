#include "shared/state/user/user_info_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(UserGameLogModel);
DEFINE_OUT_OF_LINE_CODEC(UserInfoModel);

} // namespace ZQ::Tessaro::Shared
