/*
 * Fills the analytics service's table with one entry for each of the four environments, and
 * selects the entry that an event names. Registration takes collector addresses and keys from the
 * client settings, falling back to the game server's address where no collector URL is set.
 */
#include "client/services/analytics/analytics_environment_commands.h"

#include "client/net/settings/client_settings.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/engine.h"

namespace Game::Analytics {

void RegisterAnalyticsEnvironmentCommand::Execute(const Payload&) {
    const auto& settings = GetEngine().Get<ClientSettings>();
    // The SocketURL member carries the service key. The fallback address is looked up even when a
    // URL is set, because value_or evaluates its argument first.
    const auto add = [&](Environments environment, const std::optional<std::string>& url, const std::string& key) {
        GetService<IAnalyticsService>().RegisterEnvironment(
            {.Environment = environment,
             .BaseURL = url.value_or(settings.AddressesOf(environment).Api),
             .SocketURL = key});
    };

    const AnalyticsSettings& analytics = settings.Analytics;
    // These three share one collector and key. Without a test URL, each gets its own server's
    // address.
    for (const Environments environment : {Environments::Local, Environments::Dev, Environments::Staging})
        add(environment, analytics.TestCollectorUrl, analytics.TestServiceKey);
    add(Environments::Prod, analytics.ProductionCollectorUrl, analytics.ProductionServiceKey);
    Completed();
}

void SetAnalyticsEnvironmentCommand::Execute(const Payload& event) {
    GetService<IAnalyticsService>().SetEnvironment(event.As<SetEnvironmentEvent>().ApiEnvironment);
    Completed();
}

} // namespace Game::Analytics
