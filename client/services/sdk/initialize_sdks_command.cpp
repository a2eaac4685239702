/*
 * Starts the outside services and holds the boot step until their service reports the end.
 */
#include "client/services/sdk/initialize_sdks_command.h"

#include "client/app/names/event_names.h"
#include "client/services/sdk/i_sdk_service.h"

namespace Game::Sdk {

Task InitializeSdksCommand::Run(Payload) {
    // Taken before the start, because the event can fire during InitializeSdks and would then be
    // missed.
    auto started = NextEvent(EventNames::SdkServiceInitialized);
    LogInfo("Starting sdk initialization.");
    GetService<ISdkService>().InitializeSdks();
    co_await started;
}

} // namespace Game::Sdk
