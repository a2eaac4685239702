/*
 * Checks two services that depend on the device: one derives a stable id from the device's
 * identifier, the other turns a device rank into a quality level and a target frame rate. Results
 * are read from the device, the preferences and the log.
 */
#include "platform/engine/device/device.h"

#include "client/app/device/i_device_identifier_service.h"
#include "client/app/device/i_device_rank_service.h"
#include "platform/engine/device/preference_store.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Common {
namespace {

using DeviceServices = Testing::ClientFixture;

TEST_F(DeviceServices, TheIdIsTheDigestOfTheDevicesIdentifier) {
    // Set before the service is asked, since the id is derived from it. The result is also stored
    // under device_id.
    GetEngine().GetDevice().UniqueId = "abc";
    const std::string id = GetService<IDeviceIdentifierService>().GetDeviceId();

    EXPECT_EQ(id, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GetEngine().Preferences().GetString("device_id"), id);
}

TEST_F(DeviceServices, TheRankSetsTheQualityAndTheFrameRate) {
    auto& ranks = GetService<IDeviceRankService>();
    const Device& device = GetEngine().GetDevice();
    EXPECT_FALSE(device.VerticalSync);
    // Both lines are logged before the test asks for any update, so the middle rank is already
    // applied by then.
    EXPECT_EQ(CountLogged("[QUALITY] Adjusted --- DeviceRank : MidEnd Quality Level is : 3 "), 1);
    EXPECT_EQ(CountLogged("[QUALITY] Adjusted --- Frame Rate : MidEnd Target Frame Rate is  : 45 "), 1);

    // Rank 9 has no name and falls back to the middle values, 3 and 45.
    const std::tuple<DeviceRank, int, int> cases[] = {
        {DeviceRank::HighEnd, 5, 60}, {DeviceRank::LowEnd, 0, 30}, {DeviceRank{9}, 3, 45}};
    for (const auto& [rank, quality, frameRate] : cases) {
        // Setting the rank is followed by both updates: one applies the quality, the other the
        // frame rate.
        ranks.SetDeviceRank(rank);
        ranks.UpdateQualitySettingsByDeviceRank();
        ranks.UpdateDeviceFrameRateByDeviceRank();
        EXPECT_EQ(CountLogged(fmt::format("DeviceRank : {} Quality Level is : {} ", rank, quality)), 1);
        EXPECT_EQ(device.TargetFrameRate, frameRate);
    }
}

} // namespace
} // namespace Game::Common
