/*
 * Runs IsFitName over a table of names, each with the expected verdict and the reason for it.
 * Letters of many scripts pass, while characters that draw as nothing pass only where they shape a
 * neighbour. Many refused rows are a small change to an accepted one, so the two together mark
 * where a rule ends. The rows at the limits of length and marks are built from the constants and
 * move with them.
 */
#include "shared/state/user/display_name.h"

#include <string>

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

/// A letter with so many acute accents on it.
std::string Accented(int marks) {
    // Other names of three letters pass, so the base is not too short and the marks are what is
    // tested.
    std::string name = "Zoe";
    // A combining mark belongs to the character before it, so they all pile up on the e.
    for (int mark = 0; mark < marks; ++mark) name += "\u0301";
    return name;
}

// Joiners, U+200C and U+200D, need something on both sides: Ada with one at the end is refused.
// After a virama a joiner may do without the right-hand neighbour, as in the khanda ta that ends a
// name. The virama must itself sit on a letter, so the row where it follows a space is refused,
// and so is a second joiner in a row.
TEST(DisplayName, TakesWhatPlayersTypeAndRefusesWhatDrawsAsNothing) {
    // A selector must follow a character that has the look it selects: U+FE0F passes after # or a
    // flag, but not after a letter. Flag tags are ASCII moved up by 0xE0000, so g, 0x67, is
    // U+E0067; England is a black flag, the tags gbeng and the closing U+E007F. Tags without the
    // flag, without the closing one or in capitals are refused.
    const struct {
        std::string Name;
        bool IsFit;
        // Printed with a failure, because many of the names can't be told apart by eye.
        const char* Why;
    } cases[] = {
        {"Şükrü İğde", true, "Turkish"},
        {"Юлия", true, "Cyrillic"},
        {"ليلى", true, "Arabic"},
        {"Ζωή", true, "Greek"},
        {"می\u200Cخواهم", true, "Persian, parted by a non-joiner"},
        {"क्\u200Dष", true, "a joiner after a virama"},
        {"\u0D05\u0D30\u0D4D\u200D\u0D1C\u0D41\u0D28\u0D4D\u200D", true, "Malayalam chillus spelt with joiners"},
        {"\u0D1C\u0D4B\u0D23\u0D4D\u200D \u0D2E\u0D3E\u0D24\u0D4D\u0D2F\u0D41", true,
         "a Malayalam chillu spelt with a joiner before a space"},
        {"\u0D05\u0D7C\u0D1C\u0D41\u0D7B", true, "atomic Malayalam chillus"},
        {"\u09B0\u200D\u09CD\u09AF\u09BE\u099A\u09C7\u09B2", true, "Bengali ra-phala, a joiner before the virama"},
        {"\u09B9\u09A0\u09BE\u09A4\u09CD\u200D", true, "Bengali khanda ta spelt with a joiner"},
        {"\u0915\u094D\u200C\u0937", true, "a non-joiner after a virama"},
        {"\u182C\u1820\u1837\u180E\u1820", true, "Mongolian's vowel separator before a final vowel"},
        {"Ann👩\u200D💻", true, "an emoji joined to another"},
        {"Kai🏳\uFE0F\u200D🌈", true, "a joiner after a selected look"},
        {"#\uFE0F\u20E3 go", true, "a keycap"},
        {"Eve🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", true, "England's flag"},
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", true, "Scotland's flag"},
        {"🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F", true, "Wales's flag"},
        {"葛\U000E0100城", true, "an ideograph in one of its registered looks"},
        {"\u182C\u180B\u1820\u1828", true, "a Mongolian letter in another of its forms"},
        {"Ada\u263A\uFE0E", true, "an emoji in its look as text"},
        {"Ada 🏴", true, "a black flag on its own"},
        {"a\u3000b", true, "an ideographic space between letters"},
        {Accented(MostMarksOnALetter), true, "as many marks as a letter takes"},
        {"Al", false, "too short"},
        {std::string(LongestName + 1, 'x'), false, "too long"},
        {"Ada\xC3", false, "not UTF-8"},
        {"\u200C\u200C\u200C", false, "joiners alone"},
        {"\u200CAda", false, "a non-joiner with nothing before it"},
        {"Ada\u200D", false, "a joiner with nothing after it"},
        {"Ad\u200D\u200Da", false, "two joiners in a row"},
        {"Ad \u200Da", false, "a joiner after a space"},
        {"\u0D30\u0D4D\u200D\u200D", false, "two joiners after a virama"},
        {" \u0D4D\u200D\u0D30", false, "a joiner after a virama on nothing"},
        {"Ada\u180E\u1820", false, "a vowel separator after a Latin letter"},
        {"\u182C\u1820\u1837\u180E", false, "a vowel separator with no vowel after it"},
        {"\u180E\u180E\u180E", false, "vowel separators alone"},
        {"\u200B\u200B\u200B", false, "zero-width spaces"},
        {"Ada\u202E", false, "a direction override"},
        {"Ada\u00AD", false, "a soft hyphen"},
        {"\u3164\u3164\u3164", false, "Hangul fillers"},
        {"Ada\u17B4\u17B5", false, "Khmer vowels that are never shown"},
        {"\u180B\u180C\u180D", false, "Mongolian selectors with nothing to select"},
        {"Ada \uFE0F", false, "a selector after a space"},
        {"Ada\u180B", false, "a Mongolian selector after a Latin letter"},
        {"Ada\uFE0F", false, "an emoji's look for a letter"},
        {"Ada\U000E0100", false, "an ideograph's registered look for a letter"},
        {"A\uFE0F\uFE0F", false, "two selectors on one character"},
        {"Ada\U000E0067\U000E0062\U000E007F", false, "tags without a flag"},
        {"Eve🏴\U000E0067\U000E0062\U000E0065", false, "a flag's tags that are not closed"},
        {"Eve🏴\U000E0047\U000E0042\U000E007F", false, "capital tags"},
        {"Ada\u0378", false, "an unassigned code point"},
        {"Ada\uE000", false, "a private character"},
        {"Ada\U000F0000", false, "a private character of the last planes"},
        {"Ada\uFFFF", false, "a non-character"},
        {"Ada\tB", false, "a control"},
        {"Ada\u2028B", false, "a line separator"},
        {Accented(MostMarksOnALetter + 1), false, "one mark too many"},
        {Accented(31), false, "a tower of marks"},
        {"   ", false, "spaces"},
        {"\u0301\u0302\u0303", false, "marks alone"},
        {"\u2800\u2800\u2800", false, "braille blanks"},
    };
    for (const auto& test : cases) EXPECT_EQ(IsFitName(test.Name), test.IsFit) << test.Why << ": " << test.Name;
}

} // namespace
} // namespace ZQ::Tessaro::Shared
