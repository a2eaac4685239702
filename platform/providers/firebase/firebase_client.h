#pragma once

#include <optional>

#include "platform/core/enumeration.h"

namespace Platform::Providers {

ENUMERATION(DependencyStatus, Available, Missing, Outdated);

/// The Firebase client, as far as its start goes. It is for the main loop.
class IFirebaseClient {
public:
    virtual ~IFirebaseClient() = default;

    /// Begins the check on a worker, and returns.
    virtual void CheckDependencies() = 0;
    /// The result, once. None before the check has ended.
    virtual std::optional<DependencyStatus> TakeCheckResult() = 0;
    /// Throws unless the dependencies were found available.
    virtual void ObtainDefaultApp() = 0;
};

} // namespace Platform::Providers
