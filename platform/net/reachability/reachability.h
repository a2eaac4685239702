#pragma once

#include <optional>

#include "platform/core/enumeration.h"

namespace Platform::Net {

ENUMERATION(NetworkReachability, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
            ReachableViaLocalAreaNetwork = 2);

/// Tells whether there is a way to a server, whatever that server would answer.
class IReachability {
public:
    virtual ~IReachability() = default;

    /// Never blocks. None while it has yet to find out.
    virtual std::optional<NetworkReachability> Check() = 0;
};

} // namespace Platform::Net
