#include "shared/state/user/display_name.h"

#include <string>
#include <utility>

#include "platform/core/text/unicode.h"
#include "platform/core/utf8.h"

namespace ZQ::Tessaro::Shared {
namespace {

using Platform::CharacterKind;

/// Join or part the letters around them, as Persian, the Indian scripts and emoji sequences need.
constexpr char32_t ZeroWidthNonJoiner = U'\u200C';
constexpr char32_t ZeroWidthJoiner = U'\u200D';
/// Parts a final vowel from the Mongolian letter before it, which then takes another form.
constexpr char32_t MongolianVowelSeparator = U'\u180E';
/// Followed by tags that spell a region and a cancel tag, it is that region's flag.
constexpr char32_t BlackFlag = U'\U0001F3F4';
constexpr char32_t CancelTag = U'\U000E007F';
/// Draws an empty cell, which is nothing to see.
constexpr char32_t BrailleBlank = U'\u2800';

/// The tags of the lowercase letters and digits, which spell a region's code.
bool IsRegionTag(char32_t character) {
    constexpr char32_t TagOfNul = U'\U000E0000';
    const char32_t ascii = character - TagOfNul;
    return character >= TagOfNul && ((ascii >= U'a' && ascii <= U'z') || (ascii >= U'0' && ascii <= U'9'));
}

/// Letters, digits, signs and symbols: what a mark or a selector may sit on.
bool IsBase(char32_t character) {
    switch (Platform::KindOf(character)) {
        case CharacterKind::Letter:
        case CharacterKind::Number:
        case CharacterKind::Punctuation:
        case CharacterKind::Symbol: return !Platform::IsDefaultIgnorable(character);
        default: return false;
    }
}

/// A character that stands on its own and draws something.
bool IsSeen(char32_t character) {
    return IsBase(character) && character != BrailleBlank;
}

/// Unicode gives a selector its sequences with bases of some kinds only, and after any other it draws as nothing: the
/// text and emoji looks are for emoji, the registered looks for ideographs, and the selectors of a script, such as
/// Mongolian, for its letters.
bool SelectsALookOf(char32_t selector, char32_t base) {
    constexpr char32_t TextLook = U'\uFE0E';
    constexpr char32_t EmojiLook = U'\uFE0F';
    constexpr char32_t FirstRegisteredLook = U'\U000E0100';
    if (selector == TextLook || selector == EmojiLook) return Platform::IsEmoji(base);
    if (selector >= FirstRegisteredLook) return Platform::IsIdeograph(base);
    if (Platform::HasScriptOfItsOwn(selector)) return Platform::AreOfOneScript(selector, base);
    return true;
}

/// Reads a name one character at a time, and knows what may follow what has been read.
class NameReader {
public:
    explicit NameReader(std::u32string_view characters) : _characters(characters) {}

    /// Whether every character draws as it is meant to and something is seen.
    bool DrawsAsWritten() {
        for (; _at < _characters.size(); ++_at) {
            if (!TakeCharacter(_characters[_at])) return false;
        }
        return _seesSomething;
    }

private:
    bool TakeCharacter(char32_t character) {
        if (character == ZeroWidthJoiner || character == ZeroWidthNonJoiner) return TakeJoiner();
        if (character == MongolianVowelSeparator) return TakeVowelSeparator();
        if (Platform::IsVariationSelector(character))
            return std::exchange(_mayBeSelected, false) && SelectsALookOf(character, _base);
        if (character == BlackFlag && TakeRegionTags()) return true;
        if (Platform::IsDefaultIgnorable(character)) return false;

        if (IsBase(character)) {
            StartCharacter(IsSeen(character));
            _base = character;
            return true;
        }
        switch (Platform::KindOf(character)) {
            case CharacterKind::Mark: _mayBeSelected = false; return ++_marks <= MostMarksOnALetter;
            case CharacterKind::Space: StartCharacter(false); return true;
            default: return false;
        }
    }

    /// A joiner needs a character that is seen on both sides of it. Next to a virama it belongs to the syllable on
    /// either side: it asks for the half or the final form of a consonant, as in Malayalam's older spelling of the
    /// chillus at the end of a word, or in Bengali's ra-phala and khanda ta.
    bool TakeJoiner() {
        const bool isAfterVirama = _at > 0 && Platform::IsVirama(_characters[_at - 1]);
        const bool isBeforeVirama = IsFollowedBy(Platform::IsVirama);
        const bool isTaken = _afterSeen && (isAfterVirama || isBeforeVirama || IsFollowedBy(IsSeen));
        StartCharacter(false);
        return isTaken;
    }

    /// The separator stands between two Mongolian letters.
    bool TakeVowelSeparator() {
        const auto isMongolianLetter = [](char32_t character) {
            return Platform::KindOf(character) == CharacterKind::Letter &&
                   Platform::AreOfOneScript(character, MongolianVowelSeparator);
        };
        const bool isBetweenLetters = _afterSeen && isMongolianLetter(_base) && IsFollowedBy(isMongolianLetter);
        StartCharacter(false);
        return isBetweenLetters;
    }

    template <typename Test>
    bool IsFollowedBy(Test test) const {
        return _at + 1 < _characters.size() && test(_characters[_at + 1]);
    }

    /// Reads the flag with the tags after it, which must end in a cancel tag. False, having read nothing, when they do
    /// not: the flag then stands alone, and a loose tag is refused as what it is.
    bool TakeRegionTags() {
        std::size_t end = _at + 1;
        while (end < _characters.size() && IsRegionTag(_characters[end])) ++end;
        if (end == _at + 1 || end == _characters.size() || _characters[end] != CancelTag) return false;
        _at = end;
        StartCharacter(true);
        _mayBeSelected = false;
        return true;
    }

    void StartCharacter(bool isSeen) {
        _marks = 0;
        _afterSeen = _mayBeSelected = isSeen;
        _seesSomething = _seesSomething || isSeen;
    }

    std::u32string_view _characters;
    std::size_t _at = 0;
    /// The last letter, digit, sign or symbol.
    char32_t _base = 0;
    int _marks = 0;
    bool _afterSeen = false;
    bool _mayBeSelected = false;
    bool _seesSomething = false;
};

} // namespace

bool IsFitName(std::string_view name) {
    const std::size_t length = Platform::Utf16Length(name);
    const std::u32string characters = Platform::DecodeUtf8(name);
    const bool isUtf8 = Platform::EncodeUtf8(characters) == name;
    return isUtf8 && length >= ShortestName && length <= LongestName && NameReader(characters).DrawsAsWritten();
}

} // namespace ZQ::Tessaro::Shared
