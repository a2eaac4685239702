/*
 * Charges each new account to the network its peer comes from, and refuses it once that network's
 * allowance is spent. NetworkOf makes the key under which Open keeps one limiter per network.
 */
#include "server/login/registrations.h"

#include <array>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "server/refusal.h"

namespace LocalServer {
namespace {

constexpr std::string_view TryLater = "Too many new accounts come from your network. Try again later.";

} // namespace

std::string NetworkOf(std::string_view address) {
    if (address.find(':') == std::string_view::npos) return std::string(address);
    // A zone suffix is cut off, as inet_pton does not read it: "fe80::1%eth0" becomes "fe80::1".
    const std::string text(address.substr(0, address.find('%')));
    std::array<unsigned char, 16> bytes{};
    // The listener gives only addresses that it has read, so what does not read is a network of its own.
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return text;
    std::string network;
    // The first eight bytes make four groups, so 2001:db8:0:1::5 becomes "2001:db8:0:1::/64".
    for (std::size_t group = 0; group < 4; ++group)
        network += fmt::format("{:x}:", (unsigned{bytes[2 * group]} << 8) | bytes[2 * group + 1]);
    return network + ":/64";
}

void Registrations::Open(std::string_view peerAddress) {
    if (!_isShared) return;
    const Platform::TimeSpan now = _clock.Elapsed();
    const std::string network = NetworkOf(peerAddress);
    // The sweep runs only when a new network meets a full map. Rested entries can go, since a
    // fresh limiter would allow them just as much.
    if (!_networks.contains(network) && _networks.size() >= MostNetworksKept)
        std::erase_if(_networks, [&](const auto& entry) { return entry.second.IsRested(now); });
    const bool isKept = _networks.contains(network) || _networks.size() < MostNetworksKept;
    // When the map is still full, a new network is refused without being added. A known one keeps
    // its limiter, as try_emplace does not replace it.
    if (!isKept || !_networks.try_emplace(network, RegistrationRate).first->second.TrySpend(1, now))
        throw Refusal(RefusalCodes::TryLater, std::string(TryLater));
}

} // namespace LocalServer
