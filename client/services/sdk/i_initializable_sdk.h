#pragma once

#include <functional>

namespace Game::Sdk {

/// The game's front to an outside service, which the boot starts.
class IInitializableSdk {
public:
    /// It reports through `OnInitializeFinished`, during this call or later, on the main loop.
    virtual void InitializeSdk() = 0;
    /// It has taken too long, and the boot goes on without it.
    virtual void StopInitialization() {}

    std::function<void(IInitializableSdk& sdk, bool success)> OnInitializeFinished;

protected:
    ~IInitializableSdk() = default;

    void Report(bool success) {
        if (OnInitializeFinished) OnInitializeFinished(*this, success);
    }
};

} // namespace Game::Sdk
