/*
 * Looks up the previous screen and passes its name, with the opened one, to the analytics service.
 */
#include "client/services/analytics/screen_visit.h"

#include "client/framework/screen/i_single_screen_service.h"
#include "client/services/analytics/i_analytics_service.h"

namespace Game::Analytics {

void SendScreenVisit(const IServiceLayer& services, std::string_view openedScreenName) {
    const auto previous = services.GetService<ISingleScreenService>().GetPreviousScreen();
    // Stays empty when there is no previous screen. The view borrows `previous->Name`, so
    // `previous` must outlive the call below.
    const auto lastScreenName = previous ? std::optional<std::string_view>(previous->Name) : std::nullopt;
    services.GetService<IAnalyticsService>().SendScreenEvent(openedScreenName, lastScreenName);
}

} // namespace Game::Analytics
