/*
 * Checks that waits and routines of the async service advance with frames and game time and can be
 * stopped.
 */
#include "client/framework/async/i_async_service.h"
#include "platform/engine/task/waits.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using Async = Testing::FrameworkFixture;

TEST_F(Async, AWaitEndsInALaterFrameByGameTime) {
    std::string calls;
    GetService<IAsyncService>().WaitForSecond(0, [&] { calls += "a"; });
    GetService<IAsyncService>().WaitForSecond(0.1f, [&] { calls += "b"; });
    EXPECT_EQ(calls, "");

    // With game time standing still, a wait of zero still ends, but the one of 0.1 s cannot.
    GetEngine().Time().SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(calls, "a");

    GetEngine().Time().SetScale(1);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "ab");
}

TEST_F(Async, ARoutineKeepsItsCapturesAndRunsUntilItIsStopped) {
    std::string calls;
    auto& async = GetService<IAsyncService>();
    const auto repeat = [&](std::string letter) {
        // A coroutine lambda reads its captures from the closure, so the service must keep the
        // closure alive between frames.
        return async.StartRoutine([&calls, letter](const Owner&) -> Task {
            for (;; co_await NextFrame()) calls += letter;
        });
    };
    const Task first = repeat("a");
    repeat("b");
    async.WaitForSecond(1, [&] { calls += "late"; });
    Step();
    async.StopRoutine(first);
    Step();
    async.StopAllRoutines();
    StepSeconds(2);
    // Both routines write on starting and after the first step ("abab"); only the second writes
    // after the next. Stopping all routines also drops the pending wait.
    EXPECT_EQ(calls, "ababb");
}

} // namespace
} // namespace Com::Orbelin::Framework
