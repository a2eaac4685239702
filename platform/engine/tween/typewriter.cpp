/*
 * Cuts a rich text into whole tags and single code points once, then builds the string for a given
 * progress from those pieces. The result lives in one buffer that At refills on each call.
 */
#include "platform/engine/tween/typewriter.h"

#include <algorithm>
#include <functional>

#include "platform/core/utf8.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/tween/interpolate.h"

namespace Platform::Engine {
namespace {

constexpr std::size_t LongestLetter = 4;

// A lone "<" is a letter: PiecesOf yields it when no ">" follows.
bool IsTag(const std::string& piece) {
    return piece.size() > 1 && piece.starts_with('<');
}

bool IsBlankPiece(const std::string& piece) {
    return piece == " " || piece == "\n";
}

std::vector<std::string> PiecesOf(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view before = text;
        // "a<b>c" gives "a", "<b>", "c", whereas "a<b" has no closing bracket and gives three
        // letters.
        const auto tagEnd = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos) {
            TakeCodePoint(text);
        } else {
            text.remove_prefix(tagEnd + 1);
        }
        pieces.emplace_back(before.substr(0, before.size() - text.size()));
    }
    return pieces;
}

} // namespace

Typewriter::Typewriter(std::string_view text, std::string_view scramble)
    : _pieces(PiecesOf(text)), _standIns(PiecesOf(scramble)) {
    std::erase_if(_standIns, [](const std::string& piece) { return IsTag(piece) || IsBlankPiece(piece); });
    _shown.reserve(text.size() * LongestLetter);
}

const std::string& Typewriter::At(float progress, VisualRandom& random) {
    const auto letters = static_cast<int>(std::ranges::count_if(_pieces, std::not_fn(IsTag)));
    int typed = Interpolate(0, letters, progress);
    _shown.clear();
    for (const std::string& piece : _pieces) {
        // Tags are tested first so that they use up none of the typed count: with one letter
        // typed, "<i>ab" shows "<i>a".
        if (IsTag(piece) || typed-- > 0) {
            _shown += piece;
        } else if (_standIns.empty()) {
            break;
        } else {
            _shown += IsBlankPiece(piece) ? piece : random.Pick(_standIns);
        }
    }
    return _shown;
}

} // namespace Platform::Engine
