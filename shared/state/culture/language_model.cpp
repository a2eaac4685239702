/*
 * Turns the delivered list of texts into a map by key and refuses a list that would make a lookup
 * ambiguous. `Lang` is not carried over.
 */
#include "shared/state/culture/language_model.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ZQ::Tessaro::Shared {

LanguageModel ConvertTo(const TranslationsModel& translations) {
    LanguageModel language{.CountryCode = translations.CountryCode};
    // Throws `std::bad_optional_access` when `Texts` is absent; an empty list gives an empty
    // table.
    for (const auto& text : translations.Texts.value()) {
        if (!text.Key) throw std::invalid_argument("A translated text has no key.");
        if (!language.KeyValues.emplace(*text.Key, text.Value.value_or("")).second) {
            throw std::invalid_argument(fmt::format("The key \"{}\" is translated twice.", *text.Key));
        }
    }
    return language;
}

} // namespace ZQ::Tessaro::Shared
