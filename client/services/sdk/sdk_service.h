#pragma once

#include <vector>

#include "client/framework/locator/mono_base_service.h"
#include "client/services/sdk/i_sdk_service.h"

namespace Game::Sdk {

/// Builds the fronts from the templates in "Sdk/", as children of its own object.
class SdkService final : public MonoBaseService, public ISdkService {
public:
    void InitializeSdks() override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void Initialized() override;

    void Start(IInitializableSdk& front);
    void GiveUp();
    /// Only a front's first report counts.
    void OnReport(IInitializableSdk& front, bool success);
    bool HasReported(const IInitializableSdk& front) const;

    std::vector<IInitializableSdk*> _fronts;
    SdkServiceInitFinishedEvent _reports;
    bool _isInitialized = false;
};

} // namespace Game::Sdk
