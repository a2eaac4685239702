#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "shared/state/culture/country_code.h"

namespace Game::Localization {

/// Says which language a button chooses.
class LanguageButtonMediator final : public BaseMediator {
public:
    RECORD(LanguageButtonMediator, BaseMediator);
    FIELD(Country::CountryCode, CountryCode);
};

} // namespace Game::Localization
