/*
 * Ends the clients and fails the test on errors not taken.
 */
#include "tests/support/journey/journey_fixture.h"

namespace Testing {

void JourneyFixture::TearDown() {
    EXPECT_THAT(End(), testing::IsEmpty()) << "Errors were logged.";
}

} // namespace Testing
