#pragma once

#include <string>
#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/culture/country_code.h"

namespace Game::Localization {

/// The texts of the current language, which is named by its country.
class ILocalizationService : public IService {
public:
    /// Stores the choice and fires "LocalizationChanged". Does nothing for a country without texts.
    virtual void ChangeLocalization(Country::CountryCode code) = 0;
    /// The key itself when there is no such text. Case matters.
    virtual std::string GetWord(std::string_view key) const = 0;
    virtual Country::CountryCode GetLanguage() const = 0;

    /// The text with the values in place of "{0}", "{1}" and so on. Throws when it names more values than it is given.
    template <class... Values>
    std::string Format(std::string_view key, const Values&... values) const {
        return fmt::format(fmt::runtime(GetWord(key)), values...);
    }
};

} // namespace Game::Localization
