#include "client/app/audio/audio_service.h"
#include "client/app/device/device_identifier_service.h"
#include "client/app/device/device_rank_service.h"
#include "client/app/localization/localization_service.h"
#include "client/app/tables.h"
#include "client/framework/framework_tables.h"

namespace Game {

// The order is the order of start-up, and so of the services' subscriptions.
ServiceTable GameServices() {
    ServiceTable services;

    // Tutorial

    // Start of the SDKs

    // Progressive events

    // Notification permission

    // Hub, account and connectivity

    // Mock data

    // Local notifications

    // Texts
    services.Add<Localization::LocalizationService, Localization::ILocalizationService>(Created::OnFirstRequest);

    // Ladder

    // Match

    // Economy and boosters

    // Social login

    // Device and audio
    services.Add<Common::DeviceIdentifierService, Common::IDeviceIdentifierService>(Created::OnFirstRequest);
    services.Add<Common::DeviceRankService, Common::IDeviceRankService>(Created::OnFirstRequest);
    services.Add<Audio::AudioService, Audio::IAudioService>(Created::OnFirstRequest);

    // Analytics

    AddFrameworkServices(services);
    return services;
}

} // namespace Game
