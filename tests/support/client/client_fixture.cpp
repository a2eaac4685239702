#include "tests/support/client/client_fixture.h"

#include "client/app/localization/localization_mediator.h"
#include "client/app/tables.h"

namespace Testing {

ClientFixture::ClientFixture() {
    Parts = {.Services = Game::GameServices(), .Commands = Game::GameCommands()};
    Parts.Services.Replace<Game::Analytics::IAnalyticsService>(Analytics);
    Settings.Components = Game::GameComponents();
    UseGameAssets();
}

void ClientFixture::OnStarted(Platform::Engine::Engine& engine) {
    engine.Scenes().Kept().CreateObject("Texts").Add<Game::Localization::LocalizationMediator>();
}

} // namespace Testing
