#pragma once

#include "platform/core/enumeration.h"

namespace Platform::Net {

/// SignalR's states. Without negotiation, `Negotiating` covers all of the first connecting, and `Authenticating` and
/// `Redirected` do not occur.
ENUMERATION(HubState, Initial, Authenticating, Negotiating, Redirected, Reconnecting, Connected, CloseInitiated,
            Closed);

} // namespace Platform::Net
