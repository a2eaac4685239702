#include "tests/support/client/client_fixture.h"

#include "client/app/tables.h"

namespace Testing {

ClientFixture::ClientFixture() {
    Parts = {.Services = Game::GameServices(), .Commands = Game::GameCommands()};
    Settings.Components = Game::GameComponents();
    UseGameAssets();
}

} // namespace Testing
