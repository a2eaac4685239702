#include "client/app/device/device_identifier_service.h"

#include "client/app/names/constant_keys.h"
#include "client/framework/persistence/crypto_util.h"
#include "platform/engine/device/device.h"
#include "platform/engine/device/preference_store.h"
#include "platform/engine/engine.h"

namespace Game::Common {

void DeviceIdentifierService::Initialized() {
    _deviceId = CryptoUtil::ComputeMD5Hash(GetEngine().GetDevice().UniqueId);
    GetEngine().Preferences().SetString(ConstantKeys::DEVICE_ID, _deviceId);
}

} // namespace Game::Common
