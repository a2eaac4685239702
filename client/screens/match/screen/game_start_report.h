#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"

namespace Game::Screens {

/// Reports the visit to the screen, and who meets whom with what. Whatever the match's set-up lacks is left out.
void SendGameStartReport(const IServiceLayer& services);

} // namespace Game::Screens
