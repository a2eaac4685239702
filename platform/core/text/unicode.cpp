/*
 * Classifies single code points by ICU's Unicode properties, and uses these answers to decide
 * where a text may be divided without tearing a visible character apart. The functions keep no
 * state and take whole code points, not UTF-8 bytes or UTF-16 units.
 */
#include "platform/core/text/unicode.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace Platform {

CharacterKind KindOf(char32_t character) {
    switch (u_charType(static_cast<UChar32>(character))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER: return CharacterKind::Letter;
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_COMBINING_SPACING_MARK: return CharacterKind::Mark;
        case U_DECIMAL_DIGIT_NUMBER:
        case U_LETTER_NUMBER:
        case U_OTHER_NUMBER: return CharacterKind::Number;
        case U_CONNECTOR_PUNCTUATION:
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_OTHER_PUNCTUATION: return CharacterKind::Punctuation;
        case U_MATH_SYMBOL:
        case U_CURRENCY_SYMBOL:
        case U_MODIFIER_SYMBOL:
        case U_OTHER_SYMBOL: return CharacterKind::Symbol;
        case U_SPACE_SEPARATOR: return CharacterKind::Space;
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return CharacterKind::LineBreak;
        case U_CONTROL_CHAR: return CharacterKind::Control;
        case U_FORMAT_CHAR: return CharacterKind::Format;
        case U_SURROGATE: return CharacterKind::Surrogate;
        case U_PRIVATE_USE_CHAR: return CharacterKind::PrivateUse;
        // Code points to which Unicode has given no character end up here.
        default: return CharacterKind::Unassigned;
    }
}

bool IsDefaultIgnorable(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Skin tones need the separate test, because their category is symbol, not mark. The zero-width
// joiner counts as ignorable.
bool JoinsPrevious(char32_t character) {
    return KindOf(character) == CharacterKind::Mark || IsDefaultIgnorable(character) ||
           u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_MODIFIER);
}

bool IsVariationSelector(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_VARIATION_SELECTOR);
}

bool IsVirama(char32_t character) {
    // Unicode's canonical combining class for viramas, such as the Devanagari one at U+094D.
    constexpr std::uint8_t ViramaClass = 9;
    return u_getCombiningClass(static_cast<UChar32>(character)) == ViramaClass;
}

bool IsEmoji(char32_t character) {
    // This property also holds for the digits 0 to 9, # and *, so a true result does not mean that
    // the character is drawn as a picture.
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI);
}

bool IsIdeograph(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_IDEOGRAPHIC);
}

namespace {

UScriptCode ScriptOf(char32_t character) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &error);
    // A failed lookup counts as an unknown script, so callers need not handle errors.
    return U_SUCCESS(error) ? script : USCRIPT_UNKNOWN;
}

} // namespace

bool HasScriptOfItsOwn(char32_t character) {
    switch (ScriptOf(character)) {
        // Digits and most punctuation are common to many scripts, and many combining marks inherit
        // the script of their base.
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_UNKNOWN: return false;
        default: return true;
    }
}

bool AreOfOneScript(char32_t first, char32_t second) {
    // Compares the bare codes: two digits match as common, while a Latin letter and a digit do
    // not.
    return ScriptOf(first) == ScriptOf(second);
}

bool IsClusterBoundary(std::u32string_view text, std::size_t place) {
    // Both ends of the text are boundaries. This also keeps the accesses to `place` and `place -
    // 1` within the text.
    if (place == 0 || place >= text.size()) return true;
    const auto here = static_cast<UChar32>(text[place]);
    // A joiner or virama binds the character after it as well, which keeps joined emoji and Indic
    // conjuncts whole.
    if (JoinsPrevious(text[place]) || IsDefaultIgnorable(text[place - 1]) || IsVirama(text[place - 1])) return false;
    // Regional indicators pair from the first of a row.
    if (!u_hasBinaryProperty(here, UCHAR_REGIONAL_INDICATOR)) return true;
    // Counts the indicators directly before `place`. Among four in a row, place 2 has two before
    // it and is a boundary between flags; places 1 and 3 would split a flag.
    std::size_t row = 0;
    while (row < place && u_hasBinaryProperty(static_cast<UChar32>(text[place - 1 - row]), UCHAR_REGIONAL_INDICATOR))
        ++row;
    return row % 2 == 0;
}

} // namespace Platform
