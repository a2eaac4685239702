#include "tests/support/world/real_sdks.h"

#include "client/app/tables.h"

namespace Testing {

RealSdks::RealSdks(TestClient& client, const Platform::IClock& clock) : Firebase(clock) {
    client.Settings.Parts.Services = Game::GameServices();
    // Keeps a copy of the former function and calls it first, so the client's link and local
    // layers are still provided. Reading the setting inside would find this same function and call
    // it without end.
    client.Settings.ProvideModules = [this, provideOthers = client.Settings.ProvideModules](Game::Engine& engine) {
        provideOthers(engine);
        engine.Provide<Platform::Providers::IAdjustClient>(Adjust);
        engine.Provide<Platform::Providers::IFirebaseClient>(Firebase);
    };
}

} // namespace Testing
