#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

/// The broad kinds of the Unicode general categories, by what a reader sees of them.
enum class CharacterKind {
    Letter,
    /// Combines with the character before it.
    Mark,
    Number,
    Punctuation,
    Symbol,
    Space,
    /// The line and paragraph separators.
    LineBreak,
    Control,
    /// Steers the text around it: direction marks, joiners, tags and the like.
    Format,
    Surrogate,
    PrivateUse,
    Unassigned,
};

CharacterKind KindOf(char32_t character);

/// Draws as nothing unless the text around it gives it a meaning: joiners, selectors, fillers, tags.
bool IsDefaultIgnorable(char32_t character);

/// Belongs to the character before it, and is shaped and cut with it: a mark, a joiner, a selector, a tag or an emoji's
/// skin tone.
bool JoinsPrevious(char32_t character);

/// Chooses one of the looks of the character before it.
bool IsVariationSelector(char32_t character);

/// Kills the vowel of the letter before it, so that the letter joins the next one: the Indian scripts' virama and
/// the like, of combining class 9.
bool IsVirama(char32_t character);

/// Has a look as a picture: the emoji, and the digits and signs of the keycaps.
bool IsEmoji(char32_t character);

/// The Chinese characters and the like, unified or kept for compatibility.
bool IsIdeograph(char32_t character);

/// Whether the character belongs to one script, where punctuation, digits and most marks and selectors serve all.
bool HasScriptOfItsOwn(char32_t character);

/// Whether the two are written in the same script.
bool AreOfOneScript(char32_t first, char32_t second);

/// Whether a text may be cut before `place` without parting what is drawn as one: a letter and its marks, the two
/// sides of a joiner, the consonants of a conjunct, an emoji and its modifier, the two letters of a flag.
bool IsClusterBoundary(std::u32string_view text, std::size_t place);

} // namespace Platform
