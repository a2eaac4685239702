/*
 * Checks the build number and version text read from a JSON asset, with an entry for each
 * platform.
 */
#include "client/app/version/app_version_helper.h"

#include "platform/engine/device/device.h"
#include "tests/support/engine/engine_fixture.h"

namespace Game::Common::AppVersionHelper {
namespace {

using AppVersion = Testing::EngineFixture;

TEST_F(AppVersion, GivesTheMasterBuildOfTheDevicesPlatform) {
    EXPECT_EQ(GetBuildNumber(GetEngine()), -1);
    // An empty file gives -1, just like a missing one. The asset is written again below and read
    // afresh by the same engine.
    WriteAsset("data/AppVersion.json", "");
    EXPECT_EQ(GetBuildNumber(GetEngine()), -1);

    WriteAsset("data/AppVersion.json", R"({"Android": {"AppVersion": "2.1", "MasterBuildNumber": 120},
                                          "IOS": {"MasterBuildNumber": 7}, "Mac": {"MasterBuildNumber": 8}})");
    EXPECT_EQ(GetBuildNumber(GetEngine()), 120);
    EXPECT_EQ(GetVersionText(GetEngine()), "2.1");

    // A Mac takes the IOS entry, 7, and not the 8 under Mac.
    GetEngine().GetDevice().RunsOn = DevicePlatform::MacOS;
    EXPECT_EQ(GetBuildNumber(GetEngine()), 7);
}

} // namespace
} // namespace Game::Common::AppVersionHelper
