/*
 * Turns key-value pairs into query text and back, working byte by byte. Encoding escapes both
 * sides of a pair before joining, so a bare "=" or "&" in the result is a separator and not data.
 * Decoding keeps to the reverse order: it splits first and unescapes each piece afterwards, since
 * an escaped "&" would otherwise cut a value in two.
 */
#include "platform/net/url/query.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/core/text.h"

namespace Platform::Net {
namespace {

constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::size_t EscapeSize = std::string_view("%00").size();

// `from_chars` stops at the first character that is no hexadecimal digit, so it reaches `end` only
// when both are digits: "%41" gives "A", while "%4G" gives none.
std::optional<char> LeadingEscape(std::string_view text) {
    constexpr int Hexadecimal = 16;
    if (text.size() < EscapeSize || !text.starts_with('%')) return std::nullopt;
    std::uint8_t byte = 0;
    const char* const end = text.data() + EscapeSize;
    if (std::from_chars(text.data() + 1, end, byte, Hexadecimal).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

// The plus signs go first, so that an escaped one survives: "a+b%2Bc" becomes "a b+c".
std::string DecodeQueryText(std::string_view text) {
    return PercentDecode(ReplaceAll(text, "+", " "));
}

} // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (Unreserved.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(letter));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? EscapeSize : 1);
    }
    return decoded;
}

std::string EncodeQuery(const QueryPairs& pairs) {
    std::vector<std::string> encoded;
    for (const auto& [key, value] : pairs) encoded.push_back(PercentEncode(key) + '=' + PercentEncode(value));
    return fmt::format("{}", fmt::join(encoded, "&"));
}

QueryPairs DecodeQuery(std::string_view query) {
    QueryPairs pairs;
    for (const auto pair : Split(query, '&')) {
        if (pair.empty()) continue;
        const auto key = pair.substr(0, pair.find('='));
        // Without "=", the key is the whole pair and the start must be clamped, or `substr` would
        // throw: for "a" it is min(2, 1), which leaves an empty value.
        const auto value = pair.substr(std::min(key.size() + 1, pair.size()));
        pairs.emplace_back(DecodeQueryText(key), DecodeQueryText(value));
    }
    return pairs;
}

std::optional<std::string> FindValue(const QueryPairs& pairs, std::string_view key) {
    const auto found = std::ranges::find(pairs, key, &QueryPairs::value_type::first);
    if (found == pairs.end()) return std::nullopt;
    return found->second;
}

} // namespace Platform::Net
