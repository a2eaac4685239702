#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"
#include "client/services/analytics/analytics_constants.h"

namespace Game::Analytics {

/// Reports that a screen was opened, with the one that was open before it.
void SendScreenVisit(const IServiceLayer& services, std::string_view openedScreenName);

} // namespace Game::Analytics
