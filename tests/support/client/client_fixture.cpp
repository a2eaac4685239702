/*
 * Swaps the game's own tables into the framework fixture, with a recorder for analytics, and runs
 * the environment commands when a test asks for them.
 */
#include "tests/support/client/client_fixture.h"

#include "client/app/localization/localization_mediator.h"
#include "client/app/tables.h"
#include "client/net/settings/environment_commands.h"

namespace Testing {

ClientFixture::ClientFixture() {
    // Assigns whole tables over those of the base constructor, so replacing a service has to come
    // after this.
    Parts = {.Services = Game::GameServices(), .Commands = Game::GameCommands()};
    Parts.Services.Replace<Game::Analytics::IAnalyticsService>(Analytics);
    Settings.Components = Game::GameComponents();
    UseGameAssets();
}

void ClientFixture::SelectEnvironments() {
    using namespace Game;
    // One event serves both selections, so REST and the socket get the same environment.
    const SetEnvironmentEvent selection{SelectedEnvironment};
    RunCommand<Network::RegisterEnvironmentsCommand>(Events());
    RunCommand<Network::SetEnvironmentsCommand>(Events(), selection);
    RunCommand<Network::RegisterSocketEnvironmentCommand>(Events());
    RunCommand<Network::SetSocketEnvironmentCommand>(Events(), selection);
}

void ClientFixture::OnStarted(Platform::Engine::Engine& engine) {
    engine.Scenes().Kept().CreateObject("Texts").Add<Game::Localization::LocalizationMediator>();
}

} // namespace Testing
