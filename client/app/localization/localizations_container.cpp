/*
 * Turns files that are ordered by key into one list per language. The constructor opens all the
 * files once, then walks them again for each row of Languages.
 */
#include "client/app/localization/localizations_container.h"

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"

namespace Game::Localization {
namespace {

/// A language, and the name of its column in the files.
struct Language {
    Country::CountryCode Code;
    std::string_view Column;
};

// A new language needs a row here and its column under every key; LanguageOf in the service
// decides which devices start with it.
constexpr Language Languages[] = {{Country::CountryCode::UnitedStates, "en"}, {Country::CountryCode::Turkey, "tr"}};

} // namespace

const LocalizationsContainer& LocalizationsContainer::Instance(Engine& engine) {
    return engine.Use<LocalizationsContainer>();
}

LocalizationsContainer::LocalizationsContainer(Engine& engine) {
    AssetLibrary& assets = engine.Assets();
    std::vector<JsonReader> files;
    for (const std::string& name : assets.List("texts", ".yaml")) {
        files.push_back(assets.Open(fmt::format("texts/{}.yaml", name)));
    }

    for (const Language& language : Languages) {
        LocalizationSoModel model{.CountryCode = language.Code};
        for (const JsonReader& file : files) {
            file.ForEachMember([&](const std::string& key, const JsonReader& texts) {
                // A key with "en" and "tr" adds one entry to each model. A key repeated in another
                // file is added again, not merged.
                model.LocalizedStrings.push_back({key, texts.Member(language.Column).Text()});
            });
        }
        LocalizationModels.push_back(std::move(model));
    }
}

} // namespace Game::Localization
