#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/mono_base_service.h"
#include "client/services/sdk/i_initializable_sdk.h"

namespace Game::Analytics {

class IAdjustService : public IService {};

/// Starts the attribution client, and tells it once of this installation.
class AdjustService final : public MonoBaseService, public IAdjustService, public Sdk::IInitializableSdk {
public:
    void InitializeSdk() override;
    void StopInitialization() override { Report(false); }

private:
    void SendInstallEvent();
};

} // namespace Game::Analytics
