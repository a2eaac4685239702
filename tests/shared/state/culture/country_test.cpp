/*
 * Checks the country table in both directions: from a number to codes, names and sprites, and from
 * text back to a number.
 */
#include "shared/state/culture/country.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

using enum Country::CountryCode;

TEST(Country, DescribesACountry) {
    EXPECT_EQ(Country::GetCountryCode(Turkey), "TR");
    EXPECT_EQ(Country::GetPhoneCode(Turkey), 90);
    EXPECT_EQ(Country::GetInfo(Turkey).FlagSprite("png"), "flag-tr.png");
    // This code differs from the ISO code and is shared, so "EN" looked up below gives Australia.
    EXPECT_EQ(Country::GetCountryCode(UnitedStates), "EN");
    EXPECT_EQ(Country::GetInfo(UnitedStates).IsoCode, "us");
    EXPECT_EQ(Country::GetFlagSprite(SaintHelena, "png"), "flag-saint_helena,_ascension_and_tristan_da_cunha.png");
    EXPECT_EQ(Country::GetCountryName(Kenya), "Kazakhstan") << "they share a number";
}

TEST(Country, KnowsEveryDeclaredNumberButNoOther) {
    // The way back goes through the name because codes are not unique. A new country needs a
    // distinct name, unless it shares its number.
    for (const auto country : Platform::ValuesOf<Country::CountryCode>()) {
        EXPECT_EQ(Country::GetEnum(Country::GetCountryName(country)), country) << Platform::ToString(country);
        EXPECT_EQ(Country::GetCountryCode(country).size(), 2u) << Platform::ToString(country);
    }

    // A number outside the table gives empty texts and a zero phone code without throwing. Joining
    // the three texts checks them at once.
    const Country::CountryCode unknown{92};
    EXPECT_EQ(
        Country::GetCountryCode(unknown) + Country::GetCountryName(unknown) + Country::GetFlagSprite(unknown, "png"),
        "");
    EXPECT_EQ(Country::GetPhoneCode(unknown), 0);
}

TEST(Country, IsFoundByCodeOrNameInAnyCase) {
    const std::pair<std::string_view, Country::CountryCode> cases[] = {
        {"tr", Turkey},    {"TURKEY", Turkey},  {"CÔTE D'IVOIRE", CoteDivoire},
        {"EN", Australia}, {"xx", Afghanistan}, {"", Afghanistan},
    };
    // Unmatched or empty text gives Afghanistan, which a caller can't tell from a real match.
    for (const auto& [text, country] : cases) EXPECT_EQ(Country::GetEnum(text), country) << text;
}

} // namespace
} // namespace ZQ::Tessaro::Shared
