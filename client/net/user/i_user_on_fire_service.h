#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/date_time.h"

namespace Game::Network {

/// Where the user's win streak stands.
struct OnFireUserDataStruct {
    int CurrentCount = 0;
    int TargetCount = 0;
    /// The user's wins are being counted.
    bool IsUnlocked = false;
    /// The streak's reward is in force, until `CancelledAt`.
    bool IsActive = false;
    DateTime CancelledAt;
};

class IUserOnFireService : public IService {
public:
    virtual OnFireUserDataStruct GetUserOnFireUserData() const = 0;
};

} // namespace Game::Network
