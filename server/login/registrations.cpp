#include "server/login/registrations.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "server/refusal.h"

namespace LocalServer {
namespace {

constexpr std::string_view TryLater = "Too many new accounts come from your network. Try again later.";

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> groups;
    for (std::size_t start = 0; !text.empty();) {
        const std::size_t end = text.find(':', start);
        groups.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return groups;
}

/// The groups of an IPv6 address in text, with those that "::" stands for.
std::vector<std::string_view> GroupsOf(std::string_view address) {
    constexpr std::size_t Groups = 8;
    const std::size_t gap = address.find("::");
    if (gap == std::string_view::npos) return Split(address);
    std::vector<std::string_view> groups = Split(address.substr(0, gap));
    const std::vector<std::string_view> tail = Split(address.substr(gap + 2));
    if (groups.size() + tail.size() < Groups) groups.resize(Groups - tail.size(), "0");
    groups.insert(groups.end(), tail.begin(), tail.end());
    return groups;
}

} // namespace

std::string NetworkOf(std::string_view address) {
    if (address.find(':') == std::string_view::npos) return std::string(address);
    const std::vector<std::string_view> groups = GroupsOf(address.substr(0, address.find('%')));
    std::string network;
    for (std::size_t group = 0; group < 4; ++group) {
        // What is not a group of four hexadecimal digits, which the listener never gives, counts as 0.
        unsigned value = 0;
        if (group < groups.size())
            std::from_chars(groups[group].data(), groups[group].data() + groups[group].size(), value, 16);
        network += fmt::format("{:x}:", value & 0xFFFFU);
    }
    return network + ":/64";
}

void Registrations::Open(std::string_view peerAddress) {
    if (!_isShared) return;
    const Platform::TimeSpan now = _clock.Elapsed();
    const std::string network = NetworkOf(peerAddress);
    if (!_networks.contains(network) && _networks.size() >= MostNetworksKept)
        std::erase_if(_networks, [&](const auto& entry) { return entry.second.IsRested(now); });
    const bool isKept = _networks.contains(network) || _networks.size() < MostNetworksKept;
    if (!isKept || !_networks.try_emplace(network, RegistrationRate).first->second.TrySpend(1, now))
        throw Refusal(RefusalCodes::TryLater, std::string(TryLater));
}

} // namespace LocalServer
