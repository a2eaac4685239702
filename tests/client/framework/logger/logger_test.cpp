/*
 * Checks the exact text of a logged error and the filtering by level.
 */
#include "client/framework/logger/i_log.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using Logging = Testing::FrameworkFixture;

TEST_F(Logging, ALineHasLevelMessageTimeAndTagAndTheMessageIsTakenAsItIs) {
    Clock.Advance(1500ms);
    // Percent signs, braces and a byte that is not valid UTF-8 must all pass through unformatted.
    // The clock stands at 1500 ms, hence the time 1.5.
    Events().LogError("100% {of} \xff", "Hub");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("  Error : 100% {of} \xff \ntime : 1.5\n"
                                                   R"(CPAPI:{"cmd":"Filter", "name":"Hub"})"));
}

TEST_F(Logging, LinesBelowTheLevelAreDropped) {
    auto& log = GetService<ILog>();
    log.LogTrace("before");
    log.SetLogLevel(LogLevel::Info);
    for (const LogLevel level : ValuesOf<LogLevel>()) log.Log(level, "after");

    EXPECT_EQ(CountLogged("  Trace : before"), 1);
    EXPECT_EQ(CountLogged("  Info : after"), 1);
    // Every level is tried, but two lines pass: the Info line and one error.
    EXPECT_EQ(CountLogged("after"), 2);
    EXPECT_EQ(TakeErrors().size(), 1);
}

} // namespace
} // namespace Com::Orbelin::Framework
