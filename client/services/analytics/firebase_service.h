#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/mono_base_service.h"
#include "client/services/sdk/i_initializable_sdk.h"

namespace Game::Analytics {

class IFirebaseService : public IService {};

/// Starts the Firebase client, if the device has what that needs.
class FirebaseService final : public MonoBaseService, public IFirebaseService, public Sdk::IInitializableSdk {
public:
    void InitializeSdk() override;

private:
    /// Late, so that a quick check does not cost the boot a frame.
    void OnLateFrame() override;

    bool _isChecking = false;
};

} // namespace Game::Analytics
