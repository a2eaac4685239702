#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "shared/state/culture/language_model.h"

namespace Game::Localization {

/// The texts of one language.
struct LocalizationSoModel {
    Country::CountryCode CountryCode{};
    std::vector<LocalizedStringModel> LocalizedStrings;
};

/// The texts of every language, gathered from assets/texts, where each key has its languages side by side.
struct LocalizationsContainer {
    /// Reads the files on first use. Throws for a key that lacks a language.
    static const LocalizationsContainer& Instance(Engine& engine);

    explicit LocalizationsContainer(Engine& engine);

    std::vector<LocalizationSoModel> LocalizationModels;
};

} // namespace Game::Localization
