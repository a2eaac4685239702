#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/clock.h"
#include "platform/net/endpoint/rate_limiter.h"

namespace LocalServer {

/// How fast one network opens new accounts: a class that starts the game together gets its thirty at once, and a
/// household its few, while a script that logs in with new device ids gets three a minute once those are spent. A
/// network's allowance is whole again ten minutes after its last new account.
inline constexpr Platform::Net::Rate RegistrationRate{.PerSecond = 1.0 / 20, .Burst = 30};
/// The networks whose allowance is not whole, that are kept at once: about a megabyte.
inline constexpr std::size_t MostNetworksKept = 10'000;

/// Where a request comes from, as its connection tells: never what a header says, which a client can set.
struct Peer {
    std::string_view Address;
    bool IsLoopback = false;
};

/// Holds back the new accounts of a network that opens too many. A login to an account that exists is never its
/// business, nor is the server's own machine: a player's own server is nobody else's, and behind a proxy on the same
/// machine, where every player seems to be on loopback, only the proxy can tell them apart.
class Registrations {
public:
    explicit Registrations(const Platform::IClock& clock) : _clock(clock) {}

    /// Counts a new account of the peer, or throws a `Refusal` that says to try again later. A peer on loopback, or of
    /// no address, always may.
    void Open(Peer peer);

private:
    const Platform::IClock& _clock;
    std::unordered_map<std::string, Platform::Net::RateLimiter> _networks;
};

/// An IPv4 address as it is; an IPv6 address as the 64 bits of its network, since one machine may have any number of
/// addresses in that.
std::string NetworkOf(std::string_view address);

} // namespace LocalServer
