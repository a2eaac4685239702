#include "client/framework/network/secret_mask.h"

#include <algorithm>
#include <array>

#include "platform/core/text.h"

namespace Com::Orbelin::Framework {
namespace {

constexpr std::array<std::string_view, 3> SecretKeys{"token", "secret", "password"};
/// What may stand around the colon or the equals sign, also in JSON that is quoted inside other JSON.
constexpr std::string_view Padding = "\"\\ \t\r\n";

std::size_t SkipPadding(std::string_view text, std::size_t from) {
    return std::min(text.find_first_not_of(Padding, from), text.size());
}

/// Where the value begins, if a secret's key begins at `position`.
std::optional<std::size_t> FindSecretValue(std::string_view text, std::size_t position) {
    for (const std::string_view key : SecretKeys) {
        if (!EqualsIgnoringAsciiCase(text.substr(position, key.size()), key)) continue;
        const std::size_t sign = SkipPadding(text, position + key.size());
        if (sign < text.size() && (text[sign] == ':' || text[sign] == '=')) return SkipPadding(text, sign + 1);
    }
    return std::nullopt;
}

std::size_t FindClosingQuote(std::string_view text, std::size_t position) {
    while (position < text.size() && text[position] != '"') position += text[position] == '\\' ? 2 : 1;
    return std::min(position, text.size());
}

} // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked;
    for (std::size_t position = 0; position < text.size();) {
        if (const auto value = FindSecretValue(text, position)) {
            masked.append(text.substr(position, *value - position)).append("***");
            position = FindClosingQuote(text, *value);
        } else {
            masked += text[position++];
        }
    }
    return masked;
}

} // namespace Com::Orbelin::Framework
