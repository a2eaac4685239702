#pragma once

#include "client/app/device/i_device_rank_service.h"
#include "client/framework/locator/base_service.h"

namespace Game::Common {

/// Applies the rank's settings as soon as it is created.
class DeviceRankService final : public BaseService, public IDeviceRankService {
public:
    DeviceRank GetDeviceRank() const override { return _deviceRank; }
    void SetDeviceRank(DeviceRank rank) override { _deviceRank = rank; }

    void UpdateQualitySettingsByDeviceRank() override;
    void UpdateDeviceFrameRateByDeviceRank() override;

private:
    void Initialized() override;

    DeviceRank _deviceRank = DeviceRank::MidEnd;
};

} // namespace Game::Common
