/*
 * Defines the special members that the header only declares, and the codecs of both records.
 */
#include "shared/state/user/user_info_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

// All six stay defaulted, so a new field in the header needs no edit here.
UserInfoModel::UserInfoModel() = default;
UserInfoModel::UserInfoModel(const UserInfoModel& other) = default;
UserInfoModel::UserInfoModel(UserInfoModel&& other) noexcept = default;
UserInfoModel& UserInfoModel::operator=(const UserInfoModel& other) = default;
UserInfoModel& UserInfoModel::operator=(UserInfoModel&& other) noexcept = default;
UserInfoModel::~UserInfoModel() = default;

DEFINE_OUT_OF_LINE_CODEC(UserGameLogModel);
DEFINE_OUT_OF_LINE_CODEC(UserInfoModel);

} // namespace ZQ::Tessaro::Shared
