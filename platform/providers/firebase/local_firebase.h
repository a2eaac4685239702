#pragma once

#include <future>

#include "platform/core/clock.h"
#include "platform/providers/firebase/firebase_client.h"

namespace Platform::Providers {

/// Finds what it is told to find, and contacts nobody. Its worker is joined at the latest when it is destroyed.
class LocalFirebase final : public IFirebaseClient {
public:
    explicit LocalFirebase(const IClock& clock) : _clock(clock) {}

    void CheckDependencies() override;
    std::optional<DependencyStatus> TakeCheckResult() override;
    void ObtainDefaultApp() override;

    bool HasDefaultApp() const { return _hasDefaultApp; }

    /// What the next check finds, and how long it takes on the clock.
    DependencyStatus Status = DependencyStatus::Available;
    TimeSpan Delay{};

private:
    const IClock& _clock;
    std::future<DependencyStatus> _check;
    TimeSpan _checkEnd{};
    std::optional<DependencyStatus> _found;
    bool _hasDefaultApp = false;
};

} // namespace Platform::Providers
