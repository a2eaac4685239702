/*
 * Holds the request and the reply for linking a social account, as plain records without behaviour
 * of their own.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/account/login_models.h"
#include "shared/state/user/user_info_model.h"

namespace ZQ::Tessaro::Shared {

/// Asks to link a social account to the user.
struct ExternalLoginModel {
    RECORD(ExternalLoginModel);
    // The type is written with `Shared::` because the field bears the same name, which would
    // otherwise hide the type inside the struct.
    FIELD(Shared::LoginType, LoginType);
    FIELD(std::optional<std::string>, AccountId);
    FIELD(std::optional<std::string>, UserName);
    // Optional here, while the result's `UserId` must always hold a value.
    FIELD(std::optional<Platform::Guid>, UserId);
    FIELD(std::optional<Platform::Guid>, SelectedAccountUserId);
    FIELD(std::optional<std::string>, Picture);
};

/// The server's answer to linking a social account.
struct ExternalLoginResultModel {
    RECORD(ExternalLoginResultModel);
    FIELD(bool, IsSuccess);
    // Optional, so test that it is present before reading it.
    FIELD(std::optional<Shared::LoginResult>, LoginResult);
    FIELD(std::optional<std::vector<UserInfoModel>>, FormerUserAccountList);
    FIELD(Shared::LoginType, LoginType);
    FIELD(std::optional<std::string>, AccountId);
    FIELD(std::optional<std::string>, UserName);
    FIELD(Platform::Guid, UserId);
};

} // namespace ZQ::Tessaro::Shared
