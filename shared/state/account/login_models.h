#pragma once

#include <optional>
#include <string>

#include "platform/core/enumeration.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "platform/core/version.h"
#include "shared/state/settings/data_version_model.h"
#include "shared/state/user/user_info_model.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(LoginType, Default = 0, DeviceUniqueId = 1, Apple = 2, Google = 3, Facebook = 4, Linkedin = 5, Twitter = 6);

ENUMERATION(LoginResultType, Success = 1, InvalidUserNameOrPassword = 2, NotAllowed = 3, LockedOut = 4,
            RequiresTwoFactor = 5, Deleted = 6);

/// The user's test group.
ENUMERATION(ExperimentGroupType, None = 0, A = 1, B = 2, C = 3, D = 4, Group1 = 5, Group2 = 6, ControlGroup = 7);

/// Asks to log in, or to register an account that the server does not know.
struct AccountModel {
    RECORD(AccountModel);
    FIELD(std::optional<std::string>, UserName);
    FIELD(std::optional<Shared::LoginType>, LoginType);
    /// The account's identifier at the provider that `LoginType` names.
    FIELD(std::optional<std::string>, AccountId);
    SECRET_FIELD(std::optional<std::string>, Password);
    FIELD(std::optional<std::string>, AppName);
    FIELD(Platform::Guid, InstallId);
    FIELD(std::optional<std::string>, SessionId);
    FIELD(std::optional<Platform::Version>, AppVersion);
    FIELD(std::optional<std::string>, AppVersionString);
    FIELD(std::optional<std::string>, Platform);
    FIELD(int, ClientBuildNumber);
};

/// The server's answer to a login.
struct LoginResult {
    RECORD(LoginResult);
    FIELD(Platform::Guid, UserId);
    FIELD(LoginResultType, Result);
    FIELD(std::optional<std::string>, Description);
    FIELD(std::optional<DataVersionModel>, Versions);
    FIELD(std::optional<std::string>, ClusterUrl);
    FIELD(ExperimentGroupType, ExperimentGroup);
    FIELD(bool, IsUpdate);
    /// The bearer token for later calls and for the hub.
    SECRET_FIELD(std::optional<std::string>, Token);
    FIELD(std::optional<UserInfoModel>, UserInfo);
};

} // namespace ZQ::Tessaro::Shared
