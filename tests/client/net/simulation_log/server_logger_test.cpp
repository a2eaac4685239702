/*
 * Checks that the server logger writes level, message and game time to the engine's log and drops
 * messages below its level.
 */
#include "client/net/simulation_log/server_logger.h"

#include "tests/support/client/client_fixture.h"

namespace Game::Server {
namespace {

using SimulationLog = Testing::ClientFixture;

TEST_F(SimulationLog, WritesFromItsLevelOnToTheNormalLog) {
    ServerLogger logger(GetEngine());
    Clock.Advance(1500ms);
    logger.LogTrace("Heard");
    logger.SetLogLevel(ServerLogger::Level::Info);
    logger.LogTrace("Unheard");
    logger.LogError("Swap {}", "bot");

    EXPECT_EQ(CountLogged("Server-  Trace : Heard \ntime : 1.5"), 1);
    EXPECT_EQ(CountLogged("Unheard"), 0);
    // The braces stay unfilled; the argument gets a "from" line, which the trace lacks.
    EXPECT_EQ(CountLogged("Server-  Error : Swap {} \ntime : 1.5 \nfrom: bot"), 1);
    EXPECT_EQ(CountLogged("from: "), 1);
}

} // namespace
} // namespace Game::Server
