#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"

namespace Game::Common {

/// Tells the id by which the server knows a player who has no social login.
class IDeviceIdentifierService : public IService {
public:
    /// 32 lower-case hexadecimal digits, the same in every run.
    virtual std::string GetDeviceId() const = 0;
};

} // namespace Game::Common
