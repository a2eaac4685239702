/*
 * Shortens a name by splitting it at spaces, keeping one part whole and cutting others to an
 * initial.
 */
#include "client/services/facebook/facebook_name.h"

#include <vector>

#include "platform/core/utf8.h"

namespace Game::Facebook {
namespace {

std::vector<std::string_view> SplitAtSpaces(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t space = name.find(' ', start);
        // For the last part space is npos, and substr cuts the oversized count to what is left.
        parts.push_back(name.substr(start, space - start));
        if (space == std::string_view::npos) return parts;
        start = space + 1;
    }
}

std::string Initial(std::string_view part) {
    if (part.empty()) return {};
    std::string_view rest = part;
    TakeCodePoint(rest);
    // What TakeCodePoint removed from rest gives the length: for "Éva" in UTF-8 that is two bytes.
    return std::string(part.substr(0, part.size() - rest.size()));
}

} // namespace

std::string ShortenedName(std::string_view name) {
    const auto parts = SplitAtSpaces(name);
    // A name without spaces, or an empty one, is returned as it is.
    if (parts.size() == 1) return std::string(name);
    if (parts.size() == 2) return std::string(parts[0]) + " " + Initial(parts[1]) + ".";
    return Initial(parts[0]) + ". " + std::string(parts[1]) + " " + Initial(parts[2]) + ".";
}

} // namespace Game::Facebook
