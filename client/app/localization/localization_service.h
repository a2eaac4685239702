#pragma once

#include "client/app/localization/i_localization_service.h"
#include "client/framework/locator/base_service.h"
#include "shared/state/culture/language_model.h"

namespace Game::Localization {

/// Begins with the stored language or, without a usable one, with the device's.
class LocalizationService final : public BaseService, public ILocalizationService {
public:
    void ChangeLocalization(Country::CountryCode code) override;
    std::string GetWord(std::string_view key) const override;
    Country::CountryCode GetLanguage() const override { return _languageModel.CountryCode; }

private:
    void Initialized() override;

    LanguageModel _languageModel;
};

} // namespace Game::Localization
