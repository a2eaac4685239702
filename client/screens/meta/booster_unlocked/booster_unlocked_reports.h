#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"
#include "client/services/analytics/i_analytics_service.h"

namespace Game::Screens {

/// The screen and the reveal popup report their close buttons alike.
inline void ReportBoosterUnlockedClose(const IServiceLayer& services) {
    services.GetService<Analytics::IAnalyticsService>().SendUIClickEvent(
        "BoosterUnlockedClose", Analytics::AnalyticsConstants::BoosterUnlockedScreen);
}

} // namespace Game::Screens
