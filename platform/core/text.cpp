/*
 * Basic text helpers that know only ASCII and ignore the locale, so the bytes of other UTF-8
 * characters pass unchanged. Trimming and splitting return views into the caller's text, which
 * must outlive them; the other edits return new strings.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

char LowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerAscii, LowerAscii);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WhiteSpace);
    // Without this, blank text would pass `npos` to `substr`, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a," gives "a" and "", and empty text gives
    // one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement) {
    // An empty text is found at once without shortening the rest, so the loop would never end.
    if (sought.empty()) throw std::invalid_argument("Cannot replace the empty text.");
    std::string result;
    for (auto found = text.find(sought); found != std::string_view::npos; found = text.find(sought)) {
        result.append(text.substr(0, found)).append(replacement);
        // Goes on behind the match, so replacements are not searched again: "a" to "aa" turns
        // "aba" into "aabaa".
        text.remove_prefix(found + sought.size());
    }
    return result.append(text);
}

fmt::format_context::iterator FormatAsText(const fmt::formatter<std::string_view>& formatter, std::string_view text,
                                           fmt::format_context& context) {
    // The formatter already holds the parsed specification, so width and alignment apply to this
    // text.
    return formatter.format(text, context);
}

} // namespace Platform
