#pragma once

#include "client/app/game_namespace.h"
#include "tests/support/framework/framework_fixture.h"

namespace Testing {

/// The game's services, bindings, components and assets, without its boot: a test sets up only what it is about.
class ClientFixture : public FrameworkFixture {
public:
    ClientFixture();
};

} // namespace Testing
