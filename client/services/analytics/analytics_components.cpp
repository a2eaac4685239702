/*
 * Adds the host of the analytics SDK and the three services to a component table. AnalyticsService
 * finds AnalyticsHost through the engine, so its reports need both.
 */
#include "client/services/analytics/analytics_components.h"

#include "client/services/analytics/adjust_service.h"
#include "client/services/analytics/analytics_host.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/analytics/firebase_service.h"

namespace Game::Analytics {

void AddAnalyticsComponents(ComponentTable& components) {
    components.Add<AdjustService>();
    components.Add<AnalyticsHost>();
    components.Add<AnalyticsService>();
    components.Add<FirebaseService>();
}

} // namespace Game::Analytics
