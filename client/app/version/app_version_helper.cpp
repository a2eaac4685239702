/*
 * Reads the version file among the assets and picks from it the entry for the platform the device
 * runs on. The build number and the version text both go through ReadOwnVersion, so they come from
 * the same entry.
 */
#include "client/app/version/app_version_helper.h"

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"

namespace Game::Common::AppVersionHelper {
namespace {

constexpr std::string_view VersionFile = "data/AppVersion.json";

std::optional<VersionModel> ReadOwnVersion(Engine& engine) {
    const auto versions = ReadVersionFile(engine);
    if (!versions) return std::nullopt;
    // A Mac runs the iPhone's build.
    return engine.GetDevice().RunsOn == DevicePlatform::Android ? versions->Android : versions->IOS;
}

} // namespace

std::optional<AppVersionModel> ReadVersionFile(Engine& engine) {
    const AssetLibrary& assets = engine.Assets();
    // A missing file is treated as empty text, so it takes the same way out as one that holds only
    // blanks.
    const std::string text = assets.Exists(VersionFile) ? assets.ReadBytes(VersionFile) : "";
    if (Trim(text).empty()) return std::nullopt;
    return FromJson<AppVersionModel>(text, {.Source = std::string(VersionFile)});
}

int GetBuildNumber(Engine& engine) {
    const auto version = ReadOwnVersion(engine);
    return version ? GetOSBuildNumber(*version) : UnknownBuild;
}

std::string GetVersionText(Engine& engine) {
    // Without a version a default model stands in, whose AppVersion is the empty string.
    return ReadOwnVersion(engine).value_or(VersionModel{}).AppVersion;
}

} // namespace Game::Common::AppVersionHelper
