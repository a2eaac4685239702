#include "client/app/device/device_rank_service.h"

#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"

namespace Game::Common {
namespace {

struct RankSettings {
    int QualityLevel;
    int FrameRate;
};

RankSettings SettingsFor(DeviceRank rank) {
    if (rank == DeviceRank::LowEnd) return {.QualityLevel = 0, .FrameRate = 30};
    if (rank == DeviceRank::HighEnd) return {.QualityLevel = 5, .FrameRate = 60};
    return {.QualityLevel = 3, .FrameRate = 45};
}

} // namespace

void DeviceRankService::Initialized() {
    UpdateQualitySettingsByDeviceRank();
    UpdateDeviceFrameRateByDeviceRank();
    // So that the target frame rate governs.
    GetEngine().GetDevice().VerticalSync = false;
}

void DeviceRankService::UpdateQualitySettingsByDeviceRank() {
    // The engine draws every picture at the size that the display asks for, and has no settings that a level would
    // choose among: the level is only told.
    const int level = SettingsFor(_deviceRank).QualityLevel;
    LogInfo(fmt::format("[QUALITY] Adjusted --- DeviceRank : {} Quality Level is : {} ", _deviceRank, level));
}

void DeviceRankService::UpdateDeviceFrameRateByDeviceRank() {
    const int rate = SettingsFor(_deviceRank).FrameRate;
    GetEngine().GetDevice().TargetFrameRate = rate;
    LogInfo(fmt::format("[QUALITY] Adjusted --- Frame Rate : {} Target Frame Rate is  : {} ", _deviceRank, rate));
}

} // namespace Game::Common
