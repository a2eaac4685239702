/*
 * Checks how the tutorial steers the opponent: which colour it moves, how long it waits, and when
 * it uses a tool or its booster. A scripted tutorial tells which steps are due, and the fixture
 * brings the game to the opponent's turn on a given board and returns the action planned there.
 * The last test looks at the points instead, which depend on the player and the round.
 */
#include <gmock/gmock.h>

#include "shared/flow/bots/bot_extensions.h"
#include "shared/state/host/tutorial_service.h"
#include "tests/support/simulation/player_actions.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A tutorial whose steps are due until they are completed.
class Script final : public ITutorialService {
public:
    std::set<std::pair<int, int>> DueSteps;
    std::set<int> CompleteStages;

    bool IsStageComplete(int stageId) const override { return CompleteStages.contains(stageId); }
    // A step that was never listed as due counts as complete too, so a test names just the steps
    // it needs.
    bool IsStepComplete(int stageId, int stepId) const override { return !AreRequirementsMet(stageId, stepId); }
    void CompleteStep(int stageId, int stepId) override { DueSteps.erase({stageId, stepId}); }
    // Planning a turn may complete single steps but must not end or reset the tutorial, so either
    // call fails the test.
    void CompleteTutorial() override { ADD_FAILURE(); }
    void ResetTutorial() override { ADD_FAILURE(); }
    bool AreRequirementsMet(int stageId, int stepId) const override { return DueSteps.contains({stageId, stepId}); }
};

class Tutorial : public testing::Test {
protected:
    /// Starts the opponent's turn, with a full bar, and gives its first plan.
    ServerEntity Decide(const BoardPicture& board) {
        game.SetBoard(board);
        // If the opponent is already on turn, its turn is ended first, so that the next one
        // started is its own again. This lets a test call the method several times.
        if (IsBotsTurn(game.Context())) PassTurn(game);
        StartNextTurn(game);
        FillBar(game);
        // Must stay directly before the tick, as any draw in between would change the chosen cell.
        game.Random().SyncSeed(0); // The first cell drawn is 5-5.
        game.Tick();
        return Plan();
    }

    // Without a planned action the result is an empty entity, which tests as false.
    ServerEntity Plan() const { return game.Context().GetGroup(PlannedBotAction).GetSingleEntity(); }

    // The cooldown includes the duration of the plan itself; the difference is the pause that
    // follows the action.
    float CooldownAfter(const ServerEntity& plan) const {
        return game.Context().botDecisionCooldownEntity().duration().Value - plan.duration().Value;
    }

    void SetUp() override { game.Start(); }

    // Each row has one move, from column 3 to column 2: red in row 2, yellow in row 1 and blue in
    // row 0. The row of a plan's source therefore tells its colour.
    const BoardPicture threeMoves{"R R . R . . .", "Y Y . Y . . .", "B B . B . . ."};
    // Declared before the game, which keeps its address, so that it is built first and destroyed
    // last.
    Script script;
    TestSimulation game{{.Mode = GameMode::Tutorial, .RoundCount = 9, .Players = HumanAndBot(), .Tutorial = &script}};
};

TEST_F(Tutorial, TheOpponentLeavesThePlayersColourUnlessThereIsNoOther) {
    EXPECT_EQ(Decide(threeMoves).botMove().SourceIndex, PieceIndex(3, 1));
    // Blue is the colour to be left alone, and it is taken here because the board offers nothing
    // else.
    EXPECT_EQ(Decide({"B B . B . . ."}).botMove().SourceIndex, PieceIndex(3, 0));
    EXPECT_THAT(game.LogLines(), Contains("Ignoring exclude color because there are no other possible moves!"));
    EXPECT_FALSE(Decide({". . . . . . ."}));
}

TEST_F(Tutorial, ARedSwapTakesTheUsualTimeAndAnyOtherMayBeQuick) {
    script.DueSteps = {{1, 5}, {2, 8}};
    const ServerEntity red = Decide(threeMoves);
    EXPECT_EQ(red.botMove().SourceIndex, PieceIndex(3, 2));
    EXPECT_GT(red.duration().Value, 7);

    // The board has no red move, so the search for one is logged as failed and the yellow move is
    // planned with the short time.
    EXPECT_EQ(Decide({"Y Y . Y . . ."}).duration().Value, 4);
    EXPECT_THAT(game.LogLines(), Contains("Can't find move for bot red color!s"));
}

TEST_F(Tutorial, TheHammerAndTheShuffleComeOnCueAndThenTheBooster) {
    script.DueSteps = {{3, 8}, {3, 10}};
    script.CompleteStages = {2};

    const ServerEntity hammer = Decide(threeMoves);
    EXPECT_EQ(hammer.botTool().ToolType, ToolType::Hammer);
    EXPECT_EQ(hammer.botTool().UsedIndex, PieceIndex(5, 5));
    EXPECT_NEAR(CooldownAfter(hammer), 2.5, 0.001);
    // The step is completed as soon as the hammer is planned, which leaves the shuffle's step for
    // the next turn.
    EXPECT_THAT(script.DueSteps, ElementsAre(std::pair(3, 10)));

    const ServerEntity shuffle = Decide(threeMoves);
    EXPECT_EQ(shuffle.botTool().ToolType, ToolType::Shuffle);
    EXPECT_NEAR(CooldownAfter(shuffle), 5, 0.001);
    EXPECT_THAT(script.DueSteps, IsEmpty());

    // No step is due any more, so the bar filled by Decide leads to the booster.
    EXPECT_EQ(Decide(threeMoves).botBooster().UsedIndex, PieceIndex(5, 5));
}

TEST_F(Tutorial, ThePlayersPiecesAreWorthThreeFromTheSecondRoundOn) {
    const auto pointsForOnePiece = [&] {
        const ServerEntity player = game.Context().currentPlayerEntity();
        const int before = player.totalScore().Value;
        game.Strike({{0, 6}});
        // Read before the game settles, so that matches among the refilled pieces add nothing to
        // the points of the one struck piece.
        const int points = player.totalScore().Value - before;
        game.Settle();
        PassTurn(game);
        return points;
    };

    // The turns alternate, starting with the human player: two turns of the first round give 1
    // each, then the human's piece gives 3 and the opponent's still 1.
    for (const int points : {1, 1, 3, 1}) EXPECT_EQ(pointsForOnePiece(), points);
}

} // namespace
} // namespace Testing
