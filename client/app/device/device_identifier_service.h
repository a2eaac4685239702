#pragma once

#include "client/app/device/i_device_identifier_service.h"
#include "client/framework/locator/base_service.h"

namespace Game::Common {

/// Derives the device id from the engine's identifier of the device.
class DeviceIdentifierService final : public BaseService, public IDeviceIdentifierService {
public:
    std::string GetDeviceId() const override { return _deviceId; }

private:
    void Initialized() override;

    std::string _deviceId;
};

} // namespace Game::Common
