#pragma once

#include <memory>

#include "platform/net/endpoint/endpoint.h"
#include "platform/net/transport/admissions.h"
#include "platform/net/transport/stream.h"

namespace Platform::Net {

/// A peer that a listener has let in, with what it is served.
struct AcceptedConnection {
    std::shared_ptr<Stream> Transport;
    std::shared_ptr<Admission> Place;
    const Endpoint& Served;
    const ListenerLimits& Limits;
    /// Null for plain HTTP.
    std::shared_ptr<TlsContext> Tls;
};

} // namespace Platform::Net
