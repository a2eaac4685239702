/*
 * Clicks the tool buttons and follows each tool until it is used, refused or put away. Start turns
 * the tool events into short words, and Told settles the match and hands over the words gathered
 * since its last call, so each check covers one stretch of the test. The hammer first waits for a
 * press on a piece, while the shuffle begins with the click and holds the board's lock until it is
 * done.
 */
#include "client/match/tools/tool_events.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tools : public Testing::MatchFixture {
protected:
    void Start(Testing::MatchOptions options = {}) {
        // Overrides whatever the caller passed. The subscriptions come after the start, so events
        // raised while the match starts are not recorded.
        options.IsRivalBot = false;
        StartMatch(options);
        Events().Subscribe(EventNames::ToolEnteredInputState, [this] { _told.push_back("aiming"); });
        Events().Subscribe(EventNames::ToolExitedInputState, [this] { _told.push_back("put away"); });
        Events().Subscribe(EventNames::ToolUsed, [this] { _told.push_back("used"); });
        Events().Subscribe(EventNames::ToolProcessStatusChanged, [this](const ToolProcessStatusChangedEvent& event) {
            _told.push_back(event.IsProcessing ? "shuffling" : "done");
        });
    }

    void Click(ToolType tool) { Fire(EventNames::ToolButtonClicked, ToolButtonClickedEvent{true, tool}); }

    /// What the screen was told since the last time.
    std::vector<std::string> Told() {
        Settle();
        // Leaves an empty list behind, so no word is reported twice.
        return std::exchange(_told, {});
    }

    // Uses up the tool without its button, so a later click meets a refusal. The last call to Told
    // throws away the words this produced.
    void SpendInRules(ToolType tool) {
        UseTool(tool, {3, 6});
        Settle();
        StepSeconds(2);
        Told();
    }

private:
    std::vector<std::string> _told;
};

TEST_F(Tools, TheHammerWaitsForAPressOnAPiece) {
    Start();
    const PieceIndex target{4, 2};
    // The id is taken before the hit, because another piece may lie in this cell afterwards.
    const int targetId = Board().GetEntityWithPieceIndex(target).pieceId().Value;

    Click(ToolType::Hammer);
    // A second click puts the hammer away, so the tap that follows must not use it.
    Click(ToolType::Hammer);
    Player().TapCell(target);
    EXPECT_THAT(Told(), ElementsAre("aiming", "put away"));

    Click(ToolType::Hammer);
    // Column -1 lies outside the board: the press is ignored and the hammer stays ready for the
    // next one.
    Player().TapCell({-1, 2});
    EXPECT_THAT(Told(), ElementsAre("aiming"));

    Player().Swipe(target, {5, 2});
    EXPECT_THAT(Told(), ElementsAre("used"));
    EXPECT_FALSE(Rules().GetEntityWithPieceId(targetId));
    EXPECT_EQ(Player().SwapCount(), 0u) << "The press that aims starts no swap.";
    EXPECT_THAT(Board().countContainerEntity().totalUsedTools().UsedTools, ElementsAre(ToolType::Hammer));
}

TEST_F(Tools, TheyBelongToThePlayersOwnTurn) {
    Start({.RoundTime = 2});
    Click(ToolType::Hammer);
    // The turn runs out while the hammer is aimed, and that alone puts it away, without another
    // click.
    AwaitTurn(RivalId);
    EXPECT_THAT(Told(), ElementsAre("aiming", "put away"));

    Click(ToolType::Hammer);
    Click(ToolType::Shuffle);
    Player().TapCell({3, 3});
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(Tools, TheShuffleLocksTheBoardUntilItHasPlayed) {
    Start();
    Click(ToolType::Shuffle);
    // Checked right after the click and before any step, so the lock does not wait for the rules
    // to answer.
    EXPECT_TRUE(Board().isInteractionLock());

    StepUntil([this] { return !Board().isToolProcessStatus(); }, 5);
    EXPECT_THAT(Told(), ElementsAre("shuffling", "used", "done"));
    EXPECT_FALSE(Board().isInteractionLock());
    EXPECT_THAT(Differences(), IsEmpty());
}

TEST_F(Tools, ARefusedShuffleUndoesItsOwnLockAndNoOther) {
    Start();
    SpendInRules(ToolType::Shuffle);

    // The lock must end as it was before the click. If it was off, the shuffle takes back its own;
    // if it was already on, it belongs to something else and stays.
    for (const bool wasLocked : {false, true}) {
        Board().isInteractionLock(wasLocked);
        Click(ToolType::Shuffle);
        EXPECT_THAT(Told(), ElementsAre("shuffling", "done"));
        EXPECT_EQ(Board().isInteractionLock(), wasLocked);
    }
}

TEST_F(Tools, ARefusedHammerIsPutAway) {
    Start();
    SpendInRules(ToolType::Hammer);

    Click(ToolType::Hammer);
    // The refusal shows only after the press: the click still starts aiming, and then the hammer
    // is put away without being used.
    Player().TapCell({3, 3});
    EXPECT_THAT(Told(), ElementsAre("aiming", "put away"));
}

} // namespace
} // namespace Game::Gameplay
