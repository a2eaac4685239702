#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/reachability/reachability.h"

namespace Platform::Net {

/// Asks the system whether it has a route to one host, and sends that host nothing. A server on this machine can
/// always be reached. A host's name is looked up in the background, again and again until it is known.
class RouteReachability final : public IReachability {
public:
    explicit RouteReachability(std::string host);

    std::optional<NetworkReachability> Check() override;

private:
    /// The bytes of one socket address each.
    using Addresses = std::vector<std::string>;

    void BeginLookUp();

    std::string _host;
    Addresses _addresses;
    std::future<Addresses> _lookUp;
};

} // namespace Platform::Net
