/*
 * Starts the Adjust client, reports the start as done, and then sends the install event unless
 * persistence already holds the marker for it. The client has to be started before the event is
 * tracked, which is why the install step comes last.
 */
#include "client/services/analytics/adjust_service.h"

#include "client/app/device/i_device_identifier_service.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/settings/client_settings.h"
#include "platform/engine/engine.h"
#include "platform/providers/adjust/adjust_client.h"

namespace Game::Analytics {
namespace {

using namespace Providers;

// Only the presence of this key counts, its value is not read. Renaming it would make existing
// installations send the install event again.
constexpr std::string_view InstallRunKey = "isInstallRun";

} // namespace

void AdjustService::InitializeSdk() {
    GetEngine().Get<IAdjustClient>().Start({.AppToken = GetEngine().Get<ClientSettings>().Analytics.AdjustAppToken,
                                            .Environment = AdjustEnvironment::Production,
                                            .LogLevel = AdjustLogLevel::Error});
    Report(true);
    SendInstallEvent();
}

void AdjustService::SendInstallEvent() {
    auto& persistence = GetService<IPersistenceService>();
    if (persistence.HasKey(InstallRunKey)) return;

    LogInfo("ZQINSTALL event sent");
    // First, so that an installation is rather missed than counted twice.
    persistence.SaveData(InstallRunKey, true);
    GetEngine().Get<IAdjustClient>().TrackEvent(
        {.EventToken = GetEngine().Get<ClientSettings>().Analytics.AdjustInstallEventToken,
         .CallbackParameters = {{"hash_deviceid", GetService<Common::IDeviceIdentifierService>().GetDeviceId()}}});
}

} // namespace Game::Analytics
