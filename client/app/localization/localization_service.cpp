/*
 * Holds the words of one language at a time and answers lookups from them. Start-up and later
 * changes both pass through ChangeLocalization, which swaps the words, stores the choice and then
 * tells the listeners.
 */
#include "client/app/localization/localization_service.h"

#include "client/app/data/singleton_data_asset.h"
#include "client/app/localization/localizations_container.h"
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"

namespace Game::Localization {
namespace {

using Country::CountryCode;

constexpr std::string_view SelectedLanguageKey = "SelectedLanguage";

const LocalizationSoModel* FindTexts(Engine& engine, CountryCode code) {
    const auto& languages = LocalizationsContainer::Instance(engine).LocalizationModels;
    return Containers::FindRow(languages, &LocalizationSoModel::CountryCode, code);
}

CountryCode LanguageOf(const Device& device) {
    // The whole string must match: "tr" gives Turkey, while "en" or "de" gives UnitedStates.
    return device.Language == "tr" ? CountryCode::Turkey : CountryCode::UnitedStates;
}

} // namespace

void LocalizationService::Initialized() {
    auto stored = GetService<IPersistenceService>().GetObject<CountryCode>(SelectedLanguageKey);
    if (stored && !FindTexts(GetEngine(), *stored)) {
        LogError(fmt::format("There are no texts for the stored language, {}.", *stored));
        stored.reset();
    }
    // This also saves a choice that came from the device, so the next start finds it stored and no
    // longer follows the device.
    ChangeLocalization(stored.value_or(LanguageOf(GetEngine().GetDevice())));
}

void LocalizationService::ChangeLocalization(CountryCode code) {
    const LocalizationSoModel* texts = FindTexts(GetEngine(), code);
    if (!texts) return;

    // A fresh model drops the old words, so no key of the previous language lingers.
    _languageModel = {.CountryCode = code};
    for (const auto& text : texts->LocalizedStrings) {
        _languageModel.KeyValues.emplace(text.Key.value(), text.Value.value());
    }
    GetService<IPersistenceService>().SaveData(SelectedLanguageKey, code);
    // Comes last, because listeners call GetWord as they handle it.
    Fire(EventNames::LocalizationChanged);
}

std::string LocalizationService::GetWord(std::string_view key) const {
    const auto text = _languageModel.KeyValues.find(key);
    return text == _languageModel.KeyValues.end() ? std::string(key) : text->second;
}

} // namespace Game::Localization
