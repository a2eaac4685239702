#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "platform/core/record.h"

namespace Game::Common {

/// The version of one platform's build, and its number on each branch.
struct VersionModel {
    RECORD(VersionModel);
    FIELD(std::string, AppVersion);
    FIELD(int, MasterBuildNumber);
    FIELD(int, DevelopBuildNumber);
    FIELD(int, MultiBranchBuildNumber);
    FIELD(int, UserBuildNumber);
    FIELD(int, StagingBuildNumber);
};

/// What assets/data/AppVersion.json holds.
struct AppVersionModel {
    RECORD(AppVersionModel);
    FIELD(VersionModel, Mac);
    FIELD(VersionModel, IOS);
    FIELD(VersionModel, Android);
    FIELD(VersionModel, Huawei);
};

namespace AppVersionHelper {

/// The build number of a client that does not know its own.
inline constexpr int UnknownBuild = -1;

/// None when the file is missing or empty.
std::optional<AppVersionModel> ReadVersionFile(Engine& engine);

/// For the platform that the device runs on.
int GetBuildNumber(Engine& engine);
/// Likewise, "1.0.0"; empty without the file.
std::string GetVersionText(Engine& engine);

inline int GetOSBuildNumber(const VersionModel& version) {
    return version.MasterBuildNumber;
}

} // namespace AppVersionHelper
} // namespace Game::Common
