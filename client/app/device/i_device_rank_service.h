#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/enumeration.h"

namespace Game::Common {

ENUMERATION(DeviceRank, LowEnd = 0, MidEnd = 1, HighEnd = 2);

/// Sets the quality and the frame rate that suit the device.
class IDeviceRankService : public IService {
public:
    virtual DeviceRank GetDeviceRank() const = 0;
    /// Takes effect with the two updates. The device is not measured: every one counts as middling.
    virtual void SetDeviceRank(DeviceRank rank = DeviceRank::MidEnd) = 0;

    virtual void UpdateQualitySettingsByDeviceRank() = 0;
    virtual void UpdateDeviceFrameRateByDeviceRank() = 0;
};

} // namespace Game::Common
