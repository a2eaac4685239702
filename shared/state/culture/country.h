#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/state/culture/country_code.h"

namespace ZQ::Tessaro::Shared {

/// What is known of a country.
struct CountryInfoAttribute {
    /// Two lower-case letters; "en" for four English-speaking countries.
    std::string_view Code;
    /// In English.
    std::string_view Name;
    std::int16_t PhoneCode = 0;
    /// Only on the United Kingdom and the United States.
    std::optional<std::string_view> IsoCode;

    /// "flag-tr.png"
    std::string FlagSprite(std::string_view extension) const;
};

/// A number that is no country has empty texts and the calling code 0.
namespace Country {

CountryInfoAttribute GetInfo(CountryCode country);

/// In upper case: "TR".
std::string GetCountryCode(CountryCode country);

std::string GetCountryName(CountryCode country);
std::int16_t GetPhoneCode(CountryCode country);

/// "flag-new_zealand.png"
std::string GetFlagSprite(CountryCode country, std::string_view extension);

/// The lowest-numbered country with this code or name, in any case; the number 0 when there is none.
CountryCode GetEnum(std::string_view searchField);

} // namespace Country

} // namespace ZQ::Tessaro::Shared
