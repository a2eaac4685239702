/*
 * Lets a bot play against the simulation and watches the plan it makes before each action. A plan
 * is an entity with a duration and a booster, a tool or a swap; when the duration runs out, the
 * action is carried out. Most tests start the bot's turn, tick until a plan exists and then run
 * its time out or take the turn away. Random choices are checked by repeating the same draws on a
 * copy of the game's random service.
 */
#include <gmock/gmock.h>

#include "shared/flow/bots/bot_extensions.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/switch/switch_result_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "tests/support/simulation/player_actions.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stops just before the bot's first decision.
void StartBotsTurn(TestSimulation& game, const BoardPicture& board = {"R R Y R . . ."}) {
    game.Start(board);
    StartNextTurn(game);
    // Clears the messages of the start, so that a later look at the first message finds one from
    // the bot's turn.
    game.Forget();
}

ServerEntity Plan(const TestSimulation& game) {
    // Without a plan this yields an empty entity, which tests as false. Callers use that to ask
    // whether the bot has decided.
    return game.Context().GetGroup(PlannedBotAction).GetSingleEntity();
}

void Wait(TestSimulation& game, float seconds) {
    // The cast drops a part of a step, so the wait can be up to one step shorter than asked. The
    // tests therefore keep 0.1 seconds away from the limits they check.
    game.Tick(static_cast<int>(seconds / TestSimulation::Step));
}

TEST(Bot, ThinksLongestAtTheStartOfTheGameAndOfATurn) {
    TestSimulation game({.Players = HumanAndBot()});
    StartBotsTurn(game, {". . . Y Y . Y", ". . . . . . .", "R R B R . . ."});
    const auto expectThinkingTime = [&](float extra) {
        // Ticks until a plan appears, but at most 100 times, so that a bot that never decides
        // fails the test and does not hang it.
        for (int tick = 0; tick < 100 && !Plan(game); ++tick) game.Tick();
        EXPECT_THAT(Plan(game).duration().Value - extra, testing::AllOf(testing::Ge(3.5f), testing::Le(4.25f)));
        // One tick as long as the whole plan carries it out, which prepares the next call.
        game.Tick(1, Plan(game).duration().Value);
    };

    // The first decision of the game adds both extras, a second one in the same turn adds none,
    // and the first one of a later turn adds only 2.5. Two swaps are laid out on the board, so the
    // second decision has a move to find.
    expectThinkingTime(2.5f + 1.35f);
    EXPECT_EQ(game.Board(), BoardPicture({". . . Y Y . Y", ". . . . . . .", "_ _ _ B . . ."}));
    expectThinkingTime(0);
    game.Settle();
    PassTurn(game);
    StartNextTurn(game);
    expectThinkingTime(2.5f);
}

TEST(Bot, ChoosesItsBoosterThenAToolThenASwapWithUncountedDraws) {
    std::set<std::string> choices;
    // The rare choices need many seeds. With an empty bar, on 60 of them, a tool comes up in 15 of
    // 100 draws and is a Shuffle in half of those, so about four or five are expected.
    for (int seed = 0; seed < 120; ++seed) {
        SCOPED_TRACE(seed);
        PlayersData players = TwoPlayers();
        players.Players.back().BotPlayer.emplace();
        TestSimulation game({.Seed = seed, .Players = players});
        StartBotsTurn(game);
        const bool isBarFull = seed % 2 == 0;
        if (isBarFull) FillBar(game);
        // A copy taken after the bar is filled and before the bot decides. From here it must make
        // the same draws in the same order as the bot, or every later value differs.
        RandomService draws = game.Random();
        const auto drawDelay = [&] { return draws.GetGenericRandomFloat(3.5f, 4.25f) + 2.5f + 1.35f; };
        game.Tick();

        const ServerEntity plan = Plan(game);
        // With an empty bar the booster draw is skipped altogether, not drawn and ignored. With a
        // full bar and a draw of 98 or more, the tool branch makes a second draw.
        if (isBarFull && draws.GetGenericRandomInt(0, 100) < 98) {
            EXPECT_EQ(plan.duration().Value, drawDelay());
            EXPECT_EQ(plan.botBooster().UsedIndex, draws.GetGenericRandomPosition());
            choices.insert("booster");
        } else if (draws.GetGenericRandomInt(0, 100) < 15) {
            const ToolType tool = draws.GetGenericRandomInt(0, 2) == 0 ? ToolType::Shuffle : ToolType::Hammer;
            // The delay is drawn before the position, so these checks cannot change places. A
            // Shuffle draws no position and keeps the default index.
            EXPECT_EQ(plan.duration().Value, drawDelay());
            EXPECT_EQ(plan.botTool().ToolType, tool);
            EXPECT_EQ(plan.botTool().UsedIndex,
                      tool == ToolType::Hammer ? draws.GetGenericRandomPosition() : PieceIndex());
            choices.insert(fmt::format("{}", tool));
        } else {
            EXPECT_EQ(plan.duration().Value, drawDelay());
            EXPECT_EQ(plan.botMove().SourceIndex, PieceIndex(3, 0));
            choices.insert("swap");
        }
        EXPECT_EQ(game.Random().GetRandomUseCount(), draws.GetRandomUseCount());
    }
    // The set is sorted by character code, which puts the capitalised tool names first.
    EXPECT_THAT(choices, ElementsAre("Hammer", "Shuffle", "booster", "swap"));
}

TEST(Bot, WatchesItsBoosterBeforeItDecidesAgain) {
    TestSimulation game({.MoveCount = 9, .Players = HumanAndBot()});
    StartBotsTurn(game);
    FillBar(game);
    game.Tick();
    game.Tick(1, Plan(game).duration().Value);

    // The booster has been fired but no new plan exists after 2.4 seconds; at 2.6 seconds there is
    // one. Nine moves keep the turn open meanwhile.
    Wait(game, 2.4f);
    EXPECT_TRUE(game.Sent<BoosterUsed>().at(0)->IsSuccess);
    EXPECT_FALSE(Plan(game));
    Wait(game, 0.2f);
    EXPECT_TRUE(Plan(game));
}

TEST(Bot, LooksAgainAfterThreeSecondsWhenItFindsNoMove) {
    TestSimulation game({.Players = HumanAndBot()});
    StartBotsTurn(game, {". . . . . . ."});
    AddManualCooldownToBot(game.Context(), 1); // Left over from an earlier turn.
    game.Tick();
    EXPECT_THAT(game.LogLines(), Contains("Can't find move for bot!"));

    // Now a move exists, so only the wait keeps the bot from planning. The leftover cooldown of 1
    // must not cut the three seconds short.
    game.SetBoard({"R R Y R . . ."});
    Wait(game, 2.9f);
    EXPECT_FALSE(Plan(game));
    Wait(game, 0.2f);
    EXPECT_TRUE(Plan(game));
}

TEST(Bot, DropsItsPlanWhenItsTurnRunsOut) {
    // An empty bar gives a plan for a swap or a tool, a full one usually a plan for a booster.
    for (const bool isBarFull : {false, true}) {
        TestSimulation game({.Players = HumanAndBot()});
        StartBotsTurn(game);
        if (isBarFull) FillBar(game);
        game.Tick(2);
        ASSERT_TRUE(Plan(game));
        PassTurn(game);
        // Longer than the longest plan, 4.25 + 2.5 + 1.35 = 8.1 seconds, so a plan that was kept
        // would have fired. The human's two moves show that nothing was spent in his name.
        Wait(game, 12);

        EXPECT_THAT(game.Sent<SwitchAttempted>(), IsEmpty());
        EXPECT_THAT(game.Sent<BoosterUseAttempt>(), IsEmpty());
        EXPECT_THAT(game.Errors(), IsEmpty());
        EXPECT_EQ(game.Player(FirstPlayer).remainingMove().Value, 2);
    }
}

TEST(Bot, MakesNoSwapInTheTickInWhichItsTimeRunsOut) {
    TestSimulation game({.Players = HumanAndBot()});
    StartBotsTurn(game);
    game.Tick(2);
    ASSERT_TRUE(Plan(game));
    // Its plan and the turn's timer run out in the same tick.
    game.Context().roundEntity().ReplaceRemainingTime(Plan(game).remainingTime().Value);
    Wait(game, 12);

    // When both end together, the turn's timer wins: there is neither an attempt nor a logged
    // refusal.
    EXPECT_THAT(game.Sent<SwitchAttempted>(), IsEmpty());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Bot, MakesNoSwapAfterTheGame) {
    TestSimulation game({.Players = HumanAndBot()});
    StartBotsTurn(game);
    game.Send<PlayerSurrender>(FirstPlayerId);
    Wait(game, 20);

    // The plan outlives the surrender and its swap is refused. Exactly one line in 20 seconds
    // shows that the bot does not plan again.
    EXPECT_THAT(game.Errors(), ElementsAre("Interaction is disabled, ignoring switch attempt for 3-0->2-0"));
}

TEST(Bot, UsesUpItsMovesInEveryMode) {
    for (const GameMode mode : {GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts}) {
        for (int seed = 0; seed < 5; ++seed) {
            SCOPED_TRACE(fmt::format("{} {}", mode, seed));
            // Seeds 0 to 4 give the booster types 1, 2, 3, 4 and 1.
            PlayersData players = TwoPlayers(static_cast<BoosterType>(seed % 4 + 1));
            for (PlayerModel& player : players.Players) player.BotPlayer.emplace();
            TestSimulation game({.Mode = mode, .Seed = seed, .Players = players});
            game.Start();
            // Both players have bot data, but the second does not count as a bot while the first
            // has the turn.
            EXPECT_FALSE(game.Player(SecondPlayer).isBot());

            // The limit of 10,000 ticks stops a game in which the bot gets stuck. The turn must
            // then have ended because the moves were used up, not the time.
            for (int tick = 0; tick < 10'000 && !game.Context().hasTurnFinished(); ++tick) game.Tick(1, 0.25f);
            EXPECT_EQ(game.Context().turnFinished().FinishType, TurnFinishType::Move);
            game.Settle();
            EXPECT_TRUE(game.Player(FirstPlayer).isReadyForNewTurn());
            for (const auto& swap : game.Sent<SwitchFinished>()) EXPECT_TRUE(swap->IsSuccess);
            EXPECT_THAT(game.Errors(), IsEmpty());
        }
    }
}

} // namespace
} // namespace Testing
