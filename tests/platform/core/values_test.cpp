/*
 * Checks the small value types that are read from text and written back: Guid, DateTime, Version
 * and the UTF-8 functions. For the first three, Parse gives the value and TryParse gives an empty
 * result for malformed text, and each group of bad inputs has a different mistake in every entry.
 */
#include <gmock/gmock.h>

#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "platform/core/utf8.h"
#include "platform/core/version.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

TEST(Guid, ReadsBothFormsAndWritesOne) {
    EXPECT_EQ(fmt::format("{}", Guid::Parse("0F8FAD5BD9CB469FA16570867728950E")),
              "0f8fad5b-d9cb-469f-a165-70867728950e");
    // In turn: nothing, a digit too few, a plus for a dash, a letter beyond f and a dash in a
    // digit's place.
    for (const char* text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b+d9cb-469f-a165-70867728950e",
                             "0f8fad5b-d9cb-469f-a165-70867728950g", "-f8fad5b-d9cb-469f-a165-70867728950e"}) {
        EXPECT_FALSE(Guid::TryParse(text)) << text;
    }
    const auto fresh = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(fresh.ToString()), fresh);
    EXPECT_NE(Guid::NewGuid(), fresh);
}

TEST(DateTime, ReadsEveryServerFormAsUtc) {
    // An offset is subtracted to get UTC, so 01:30 at +03:00 becomes 22:30 of the day before.
    // Zeros at the end of a fraction are dropped. The first moment of year one is the only one
    // here written without a Z.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-05-01T12:30:00", "2024-05-01T12:30:00Z"},
        {"2024-05-01T01:30:00.250+03:00", "2024-04-30T22:30:00.25Z"},
        {"2023-12-31T23:45:10-00:30", "2024-01-01T00:15:10Z"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, utc] : cases) EXPECT_EQ(DateTime::Parse(text).ToString(), utc);

    // A fraction has one to seven digits. The last text is well formed, but in UTC it would lie
    // before the year one.
    for (const char* text : {"", "2024-05-01", "2023-02-29T00:00:00", "2024-05-01T24:00:00", "2024-05-01T12:30:60",
                             "2024-05-01T12:30:00.", "2024-05-01T12:30:00.12345678", "2024-05-01T12:30:00+3",
                             "2024-05-01T12:30:00Zulu", "0001-01-01T00:00:00+01:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTime, CountsFromTheYearOneAndStaysInRange) {
    const auto epoch = DateTime::FromUnixTime({});
    // A tick is 100 nanoseconds, so these are the 719162 days from the year one to 1970.
    EXPECT_EQ(epoch.Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(epoch.ToString(-90min), "1969-12-31T22:30:00-01:30");
    // A default DateTime is the earliest there is, so even one second less is out of range.
    EXPECT_THROW(DateTime{} - 1s, std::out_of_range);
    EXPECT_THROW(epoch + TimeSpan::max(), std::out_of_range);
}

TEST(Version, KeepsItsNumberOfParts) {
    // A missing part ranks below a zero, so the two are not equal; parts compare as numbers, so 10
    // comes after 9.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    EXPECT_LT(Version::Parse("1.9.9.9"), Version::Parse("1.10"));
    for (const char* text : {"1.2", "1.2.0", "1.2.3.4"}) EXPECT_EQ(Version::Parse(text).ToString(), text);
    for (const char* text : {"", "1", "1.", "1.-2", "1.2.3.4.5", "1.x", "1.99999999999"}) {
        EXPECT_FALSE(Version::TryParse(text)) << text;
    }
}

TEST(Utf8, DecodesAndCountsCharacters) {
    EXPECT_EQ(DecodeUtf8("Aş€😀"), U"Aş€😀");
    EXPECT_EQ(EncodeUtf8(U"Aş€😀"), "Aş€😀");
    // Counts UTF-16 units: one for each of the first three characters and two for the emoji.
    EXPECT_EQ(Utf16Length("Aş€😀"), 5u);
    // A lone continuation byte, a cut sequence, an overlong form, a surrogate, a value above
    // U+10FFFF and an impossible byte. Each gives a single U+FFFD, and the z after it must
    // survive.
    for (const char* broken : {"\x80z", "\xC5z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz", "\xFFz"}) {
        EXPECT_EQ(DecodeUtf8(broken), U"\uFFFDz");
    }
}

} // namespace
} // namespace Platform
