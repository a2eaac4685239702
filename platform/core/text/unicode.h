#pragma once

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

/// Chooses one of the looks of the character before it.
bool IsVariationSelector(char32_t character);

} // namespace Platform
