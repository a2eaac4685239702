/*
 * Checks the frame around the game's systems: which options are refused on construction, what the
 * first tick sends, how failures are logged and announced, and when marked entities are destroyed.
 * Most tests go through TestSimulation, and some hook the delegate that the controller calls at
 * the end of its loop, either to make a tick fail or to look at the state at that moment.
 */
#include <gmock/gmock.h>

#include "shared/state/context/debug_context.h"
#include "shared/state/game/game_result_model.h"
#include "tests/support/allocations/allocation_count.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::ElementsAre;

TEST(GameplayController, RefusesAGameThatCannotBePlayed) {
    // 7 is not a defined mode, and the cast lets it through to the constructor, which has to
    // refuse it.
    EXPECT_THROW(TestSimulation({.Mode = GameMode{7}}), std::invalid_argument);

    const auto tutorial = [](const char* rule) {
        return SimulationOptions{.Mode = GameMode::Tutorial, .Rule = rule, .IsServer = false};
    };
    // The boards are refused for unequal sides and for sides that are too small. The rules fail
    // for leaving only two of six colours, for an unknown name, for a name in the wrong case and
    // for a number that is no colour.
    for (const SimulationOptions& options : {
             SimulationOptions{.BoardWidth = 8},
             SimulationOptions{.BoardWidth = 6, .BoardHeight = 6},
             SimulationOptions{.Mode = GameMode::Tutorial, .Tutorial = nullptr},
             tutorial("ExcludeColors:Red,Yellow,Blue,4"),
             tutorial("ExcludeColors:Pink"),
             tutorial("ExcludeColors:red"),
             tutorial("ExcludeColors:7"),
         }) {
        EXPECT_THROW(TestSimulation{options}, std::invalid_argument) << options.Rule.value_or("");
    }
    // Naming red twice excludes it once, so three colours are left, which is enough.
    EXPECT_NO_THROW(TestSimulation(tutorial("ExcludeColors:Red,Red,Yellow,Blue")));
    EXPECT_NO_THROW(TestSimulation({.Rule = "ExcludeColors:Pink"})) << "Only a tutorial reads the rule.";
}

TEST(GameplayController, SendsThePlayersAndThenTheBoardInTheFirstTick) {
    TestSimulation game;
    game.Tick(1, 0);

    ASSERT_GE(game.Sent().size(), 2);
    EXPECT_EQ(game.Sent().at(0).Type(), PlayersCreated);
    EXPECT_EQ(game.Sent().at(1).Type(), BoardInitialized);
}

TEST(GameplayController, LogsAFailedTickAndAnnouncesAServerErrorBeforeThrowing) {
    TestSimulation game;
    game.Start();
    game.Controller().SetOnFlagFinishedLoopDelegate([] {
        try {
            throw std::runtime_error("cause");
        } catch (...) {
            // Nests the first exception in the second, so the log has to follow the chain: the
            // outer message comes first, then its cause.
            std::throw_with_nested(std::logic_error("failure"));
        }
    });

    EXPECT_THROW(game.Tick(), std::logic_error);
    EXPECT_THAT(game.Errors(), ElementsAre("Server execute exception:", "failure", "cause"));

    // Without this the next tick would throw as well.
    game.Controller().SetOnFlagFinishedLoopDelegate({});
    game.Tick();
    const GameResultModel result = *game.Sent<GameFinished>().at(0);
    EXPECT_EQ(result.ResultType, GameResultType::ServerError);
    EXPECT_FALSE(result.WinnerId || result.Scores);
    // The failure is only announced to the clients; the context does not record a finished game.
    EXPECT_FALSE(game.Context().hasGameFinish());
}

TEST(GameplayController, ReportsAFailedInitialisation) {
    RecordingLogger logger;
    RandomService random(0);
    GameplayMessageQueue incoming;
    GameplayMessageQueue outgoing;
    PlayersData samePlayerTwice = TwoPlayers();
    // Two entries with one id let the constructor pass and make Initialize fail. The controller is
    // built by hand here, so the logger and the outgoing queue can still be read after the throw.
    samePlayerTwice.Players.back() = samePlayerTwice.Players.front();
    GameplayController controller(SimulationOptions().GameDefinition(), logger, samePlayerTwice, random, NoDelays(),
                                  nullptr, incoming, outgoing, true);

    EXPECT_ANY_THROW(controller.Initialize());
    EXPECT_THAT(logger.Errors, testing::Contains("Server initialize exception:"));
    EXPECT_EQ(outgoing.TakeMessage().value().Type(), GameFinished);
}

TEST(GameplayController, DestroysMarkedEntitiesBeforeTheLoopEndsButNotAfterTearDown) {
    TestSimulation game;
    ServerEntity entity = game.Context().CreateEntity();
    std::vector<bool> aliveAtLoopEnd;
    // The entity is captured by reference, so the delegate looks at the new one once the variable
    // is assigned again below.
    game.Controller().SetOnFlagFinishedLoopDelegate([&] { aliveAtLoopEnd.push_back(entity.IsAlive()); });

    game.Tick();
    entity.isMarkedForDispose(true);
    game.Tick();

    game.Controller().TearDown();
    entity = game.Context().CreateEntity();
    entity.isMarkedForDispose(true);
    game.Tick();
    // Alive while unmarked; gone by the end of the loop in the tick after marking; still alive
    // when marked after TearDown, which ends the clean-up.
    EXPECT_THAT(aliveAtLoopEnd, ElementsAre(true, false, true));
}

TEST(GameplayController, ShowsDebuggingToolsEveryMatchButATutorial) {
    const TestSimulation classic;
    const TestSimulation tutorial({.Mode = GameMode::Tutorial, .IsServer = false});

    // Both games are alive at this point, so the tutorial is missing because it was not
    // registered, not because it has ended.
    EXPECT_THAT(DebugContext::GameplayContexts()->allContexts(), ElementsAre(&classic.Context()));
}

TEST(GameplayController, AllocatesNothingInAnIdleTick) {
    for (const bool isServer : {true, false}) {
        TestSimulation game({.IsServer = isServer});
        game.Start();
        game.Strike({{0, 6}}); // From the first refill on, gravity runs in every tick.
        // Lets the refill settle before anything is counted, since falling and new pieces are not
        // part of an idle tick.
        game.Tick(200);
        game.Forget();

        EXPECT_EQ(AllocationsOf([&] { game.Tick(100); }), 0);
    }
}

} // namespace
} // namespace Testing
