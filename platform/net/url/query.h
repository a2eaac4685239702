#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net {

/// Keys with their values, in order and not encoded.
using QueryPairs = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text);
/// A "%" that begins no escape stays as it is.
std::string PercentDecode(std::string_view text);

/// "a=1&b=2", without a question mark.
std::string EncodeQuery(const QueryPairs& pairs);
/// Takes the text after the question mark. A "+" is a space.
QueryPairs DecodeQuery(std::string_view query);

/// The first value under exactly this key.
std::optional<std::string> FindValue(const QueryPairs& pairs, std::string_view key);

} // namespace Platform::Net
