/*
 * Builds versions from numbers or from text and writes them back as text. TryParse answers
 * malformed text with an empty result, and Parse turns that into an exception.
 */
#include "platform/core/version.h"

#include <array>
#include <stdexcept>

namespace Platform {

Version::Version(int major, int minor, std::optional<int> build, std::optional<int> revision)
    : _major(major), _minor(minor), _build(build), _revision(revision) {
    if (major < 0 || minor < 0 || build.value_or(0) < 0 || revision.value_or(0) < 0) {
        throw std::invalid_argument("A version has no negative numbers.");
    }
    // Without this rule, ToString would write the revision in the build's place.
    if (revision && !build) throw std::invalid_argument("A version with a revision needs a build.");
}

std::optional<Version> Version::TryParse(std::string_view text) {
    std::array<std::optional<int>, 4> numbers;
    const auto pieces = Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > numbers.size()) return std::nullopt;

    for (std::size_t index = 0; index < pieces.size(); ++index) {
        numbers[index] = ParseNumber<int>(Trim(pieces[index]));
        // A negative number has to stop here, because the constructor would throw where the caller
        // expects an empty result.
        if (!numbers[index] || *numbers[index] < 0) return std::nullopt;
    }
    // Places past the last piece stay empty: "1.2" passes no build and no revision, which differs
    // from passing zeros.
    return Version(*numbers[0], *numbers[1], numbers[2], numbers[3]);
}

Version Version::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) return *version;
    throw std::invalid_argument(fmt::format("\"{}\" is not a version.", text));
}

std::string Version::ToString() const {
    auto text = fmt::format("{}.{}", _major, _minor);
    for (const auto& number : {_build, _revision}) {
        if (number) text += fmt::format(".{}", *number);
    }
    return text;
}

} // namespace Platform
