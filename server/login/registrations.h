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

/// Holds back the new accounts of a network that opens too many, on a server that others share. A login to an account
/// that exists is never its business. The game's own server is its player's alone, and is not held back at all.
class Registrations {
public:
    Registrations(const Platform::IClock& clock, bool isShared) : _clock(clock), _isShared(isShared) {}

    /// Counts a new account of the peer, or throws a `Refusal` that says to try again later. The address is the one
    /// that the connection has, never what a header says, which a client can set: on loopback too, since behind a
    /// proxy on the same machine every player comes from there.
    void Open(std::string_view peerAddress);

private:
    const Platform::IClock& _clock;
    const bool _isShared;
    std::unordered_map<std::string, Platform::Net::RateLimiter> _networks;
};

/// An IPv4 address as it is; an IPv6 address as the 64 bits of its network, since one machine may have any number of
/// addresses in that.
std::string NetworkOf(std::string_view address);

} // namespace LocalServer
