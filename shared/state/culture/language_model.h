#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/culture/country_code.h"

namespace ZQ::Tessaro::Shared {

/// One translated text.
struct LocalizedStringModel {
    RECORD(LocalizedStringModel);
    FIELD(std::optional<std::string>, Key);
    FIELD(std::optional<std::string>, Value);
};

/// A language's texts as they are delivered.
struct TranslationsModel {
    RECORD(TranslationsModel);
    FIELD(Country::CountryCode, CountryCode);
    FIELD(std::optional<std::string>, Lang);
    FIELD(std::optional<std::vector<LocalizedStringModel>>, Texts);
};

/// A language's texts, ready to be looked up.
struct LanguageModel {
    using TextTable = std::map<std::string, std::string, std::less<>>;

    RECORD(LanguageModel);
    FIELD(Country::CountryCode, CountryCode);
    FIELD(TextTable, KeyValues);
};

/// Throws `std::invalid_argument` for a key that is absent or occurs twice.
LanguageModel ConvertTo(const TranslationsModel& translations);

} // namespace ZQ::Tessaro::Shared
