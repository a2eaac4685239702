#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "shared/state/culture/country.h"

namespace Game::Screens {

namespace ChangeNameExtension {

/// One of the names suggested for a language, without its spaces. Throws when the list is missing, malformed or empty.
std::string GetRandomName(Engine& engine, Country::CountryCode language);

} // namespace ChangeNameExtension

} // namespace Game::Screens
