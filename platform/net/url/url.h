#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

/// An absolute http, https, ws or wss address. It cannot be printed, since its query may hold a token.
struct Url {
    /// None for any other scheme, for a user name, and for a space or a control character anywhere.
    static std::optional<Url> TryParse(std::string_view text);

    /// "host:port", with brackets around an IPv6 address.
    std::string Authority() const;

    /// Whether it is https or wss.
    bool IsSecure = false;
    /// In lower case; an IPv6 address has no brackets.
    std::string Host;
    std::uint16_t Port = 0;
    /// The path with the query, as a request line has them.
    std::string Target = "/";
};

/// The part of an address that may be logged.
std::string_view WithoutQuery(std::string_view url);

} // namespace Platform::Net
