#pragma once

#include "client/app/game_namespace.h"
#include "shared/state/culture/country_code.h"

namespace Game::Localization {

/// The payload of "ChangeLocalization".
struct ChangeLocalizationEvent {
    Country::CountryCode CountryCode{};
};

} // namespace Game::Localization
