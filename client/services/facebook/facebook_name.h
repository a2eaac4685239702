#pragma once

#include <string>
#include <string_view>

#include "client/app/game_namespace.h"

namespace Game::Facebook {

/// "Aaa Bbb" gives "Aaa B.", and "Aaa Bbb Ccc Ddd" gives "A. Bbb C.". The parts are split at each space, so two spaces
/// in a row make an empty part, which has no initial. An initial is a whole character, not a byte.
std::string ShortenedName(std::string_view name);

} // namespace Game::Facebook
