/*
 * Takes an address apart from the outside in: scheme, fragment, authority and then target. The
 * helpers fill the `Url` they are given and return false at the first part they cannot accept,
 * upon which `TryParse` discards the half-filled result.
 */
#include "platform/net/url/url.h"

#include <algorithm>
#include <array>

#include "platform/core/text.h"

namespace Platform::Net {
namespace {

struct Scheme {
    std::string_view Prefix;
    bool IsSecure;
    std::uint16_t Port;
};

constexpr std::array<Scheme, 4> Schemes{{
    {"http://", false, 80},
    {"https://", true, 443},
    {"ws://", false, 80},
    {"wss://", true, 443},
}};

bool IsSpaceOrControl(char letter) {
    return static_cast<unsigned char>(letter) <= ' ' || letter == '\x7f';
}

// Lower-casing comes before the check, so capitals pass. Neither set of characters has "@", which
// is what turns away a user name.
bool ReadHost(std::string_view text, Url& url) {
    const bool isBracketed = text.starts_with('[') && text.ends_with(']');
    url.Host = ToLowerAscii(isBracketed ? text.substr(1, text.size() - 2) : text);
    const auto* allowed = isBracketed ? "0123456789abcdef.:" : "0123456789abcdefghijklmnopqrstuvwxyz.-_";
    return !url.Host.empty() && url.Host.find_first_not_of(allowed) == std::string::npos;
}

// The last colon begins the port, unless the text ends with a bracket: "[::1]" keeps the default
// port and "[::1]:8080" gets 8080. A bare "::1" is refused, as it would leave ":" for the host.
bool ReadAuthority(std::string_view text, Url& url) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || text.ends_with(']')) return ReadHost(text, url);

    const auto port = ParseNumber<std::uint16_t>(text.substr(colon + 1));
    if (!port) return false;
    url.Port = *port;
    return ReadHost(text.substr(0, colon), url);
}

} // namespace

std::optional<Url> Url::TryParse(std::string_view text) {
    const auto scheme = std::ranges::find_if(Schemes, [&](const Scheme& candidate) {
        return EqualsIgnoringAsciiCase(text.substr(0, candidate.Prefix.size()), candidate.Prefix);
    });
    if (scheme == Schemes.end() || std::ranges::any_of(text, IsSpaceOrControl)) return std::nullopt;

    const auto rest = text.substr(0, text.find('#')).substr(scheme->Prefix.size());
    const auto authority = rest.substr(0, rest.find_first_of("/?"));
    const auto target = rest.substr(authority.size());

    Url url{.IsSecure = scheme->IsSecure, .Port = scheme->Port};
    // `Target` already holds "/", so a leading slash is skipped: "/a?b" stays the same, and "?b"
    // becomes "/?b".
    url.Target += target.substr(target.starts_with('/') ? 1 : 0);
    if (!ReadAuthority(authority, url)) return std::nullopt;
    return url;
}

std::string Url::Authority() const {
    const bool needsBrackets = Host.find(':') != std::string::npos;
    return needsBrackets ? fmt::format("[{}]:{}", Host, Port) : fmt::format("{}:{}", Host, Port);
}

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace Platform::Net
