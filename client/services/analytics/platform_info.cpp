/*
 * Collects what the analytics SDK is told about the device and the app. Most values are copied
 * from the engine's device description, while processor speed, core count and memory are asked of
 * the system directly. Values that cannot be found become an absent platform, "Unknown", zero or
 * an empty path, so gathering them does not stop the start of the SDK.
 */
#include "client/services/analytics/platform_info.h"

#include <array>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "client/app/version/app_version_helper.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"

namespace Game::Analytics {
namespace {

using VelkorGameAnalyticsSDK::HookedPlatformInfo;

// Platforms other than Android and iPhone have no name here and stay absent.
std::optional<std::string> PlatformName(DevicePlatform platform) {
    if (platform == DevicePlatform::Android) return std::string(HookedPlatformInfo::ANDROID_OS);
    if (platform == DevicePlatform::IPhone) return std::string(HookedPlatformInfo::IPHONE_OS);
    return std::nullopt;
}

// The code has to match exactly: "en" gives "English", while "en-US" or "EN" gives "Unknown".
std::string LanguageName(std::string_view code) {
    constexpr auto Names = std::to_array<std::pair<std::string_view, const char*>>({
        {"ar", "Arabic"},
        {"de", "German"},
        {"en", "English"},
        {"es", "Spanish"},
        {"fr", "French"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"nl", "Dutch"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"zh", "Chinese"},
    });
    for (const auto& [known, name] : Names) {
        if (known == code) return name;
    }
    return "Unknown";
}

// The system file holds kilohertz, so 2841600 becomes 2841 after integer division. If it cannot be
// opened, the variable keeps its zero and the result is 0.
int ProcessorMegahertz() {
    constexpr int KilohertzPerMegahertz = 1000;
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz / KilohertzPerMegahertz;
}

// Physical pages times page size, in whole mebibytes: 1000000 pages of 4096 bytes give 3906.
int MemoryMegabytes() {
    constexpr long Megabyte = 1 << 20;
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte);
}

} // namespace

// The processor count may be 0, which is how the standard library says that it cannot tell. A
// device without a profile folder gets an empty data path.
HookedPlatformInfo PlatformInfoOf(Engine& engine) {
    const Device& device = engine.GetDevice();
    return {.Platform = PlatformName(device.RunsOn),
            .Model = device.Model,
            .PlatformVersion = device.OperatingSystem,
            .Locale = LanguageName(device.Language),
            .DeviceIdentifier = device.UniqueId,
            .Hardware = {.GraphicsDeviceVendorID = device.Graphics.VendorId,
                         .GraphicsMemorySize = device.Graphics.MemoryMegabytes,
                         .MaxTextureSize = device.Graphics.MaxTextureSize,
                         .OperatingSystemFamily = device.OperatingSystem,
                         .ProcessorCount = static_cast<int>(std::thread::hardware_concurrency()),
                         .ProcessorFrequency = ProcessorMegahertz(),
                         .SystemMemorySize = MemoryMegabytes()},
            .AppVersion = Common::AppVersionHelper::GetVersionText(engine),
            .PersistentDataPath = device.ProfileFolder.value_or("")};
}

} // namespace Game::Analytics
