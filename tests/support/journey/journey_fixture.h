#pragma once

#include <gmock/gmock.h>

#include "tests/support/world/world.h"

namespace Testing {

/// A test in a `World`. An error in any log fails it, unless it is taken.
class JourneyFixture : public testing::Test, public World {
protected:
    /// Ends the clients while the members of a derived fixture still exist.
    void TearDown() override;
};

} // namespace Testing
