/*
 * Judges reachability by asking the kernel for a route to each known address of the host. A
 * numeric host is parsed in the constructor, while a name goes to a detached thread whose future
 * is polled without waiting. Once addresses are known they are kept, and later checks only probe
 * their routes again.
 */
#include "platform/net/reachability/route_reachability.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform::Net {
namespace {

/// Any port will do, since nothing is sent.
constexpr const char* DiscardPort = "9";

std::vector<std::string> LookUp(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    // An unknown host and a failed look-up both give an empty list, which `Check` treats as not
    // yet known.
    if (getaddrinfo(host.c_str(), DiscardPort, &hints, &first) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, &freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next)
        addresses.emplace_back(reinterpret_cast<const char*>(entry->ai_addr), entry->ai_addrlen);
    return addresses;
}

/// Connecting a datagram socket only chooses its route.
bool HasRoute(const std::string& bytes) {
    sockaddr_storage address{};
    std::memcpy(&address, bytes.data(), bytes.size());
    const int probe = socket(address.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool isRouted =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), static_cast<socklen_t>(bytes.size())) == 0;
    close(probe);
    return isRouted;
}

} // namespace

// With `AI_NUMERICHOST` a name fails at once instead of being queried, so constructing never waits
// for the network.
RouteReachability::RouteReachability(std::string host)
    : _host(std::move(host)), _addresses(LookUp(_host, AI_NUMERICHOST)) {}

std::optional<NetworkReachability> RouteReachability::Check() {
    if (_addresses.empty()) {
        if (!_lookUp.valid()) BeginLookUp();
        if (_lookUp.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        // `get` leaves the future invalid. After an empty result this call answers `NotReachable`,
        // and the next one starts a new look-up.
        _addresses = _lookUp.get();
    }
    return std::ranges::any_of(_addresses, HasRoute) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : NetworkReachability::NotReachable;
}

// A look-up cannot be cancelled and may take many seconds, so nobody waits for its thread.
void RouteReachability::BeginLookUp() {
    // The host is copied because the thread may outlive this object.
    std::packaged_task<Addresses()> lookUp([host = _host] { return LookUp(host, 0); });
    _lookUp = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
}

} // namespace Platform::Net
