#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"

namespace Game::Sdk {

class IInitializableSdk;

/// The payload of "SdkServiceInitialized", in the order of the reports. The fronts last as long as the client.
struct SdkServiceInitFinishedEvent {
    std::vector<IInitializableSdk*> SuccessfulSdks;
    std::vector<IInitializableSdk*> FailedSdks;
};

/// Starts the fronts to the outside services.
class ISdkService : public IService {
public:
    /// Fires "SdkServiceInitialized" when all have reported, and after three seconds at the latest.
    virtual void InitializeSdks() = 0;
};

} // namespace Game::Sdk
