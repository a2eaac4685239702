#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Crypto {

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// The alphabet that needs no escaping in a URL, without padding.
std::string ToBase64Url(std::string_view bytes);
/// None for a text that `ToBase64` could not have written.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Platform::Crypto
