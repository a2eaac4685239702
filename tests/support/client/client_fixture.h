#pragma once

#include "client/app/game_namespace.h"
#include "client/services/local_layers/local_layers.h"
#include "tests/support/framework/framework_fixture.h"
#include "tests/support/link/memory_link.h"
#include "tests/support/link/recording_analytics.h"

namespace Testing {

/// The game's services, bindings, components and assets, without its boot: a test sets up only what it is about.
class ClientFixture : public FrameworkFixture {
public:
    ClientFixture();

    /// Does the boot's steps that point the REST service and the hub at `Link`.
    void SelectEnvironments();

    /// The client's network. It leads nowhere until the test serves something on it.
    MemoryLink Link{Clock};
    /// Stands behind `IAnalyticsService`.
    RecordingAnalytics Analytics;
    /// The device's Facebook client and notification centre.
    Game::LocalLayers Local;

protected:
    void ProvideModules(Platform::Engine::Engine& engine) override {
        Link.ProvideTo(engine);
        Local.ProvideTo(engine);
    }

    /// Lets texts with a key follow the language, as the overlay does in the game.
    void OnStarted(Platform::Engine::Engine& engine) override;
};

} // namespace Testing
