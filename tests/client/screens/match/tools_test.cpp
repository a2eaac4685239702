/*
 * Follows the hammer and shuffle buttons of both players, and the panels shown while a piece is
 * picked, through turns, snapshots and use. Some tests touch the screen, others fire the game's
 * events directly; either way the buttons are read back as one short string for each side. Most of
 * them start from a settled screen, because the buttons come in only some time after the turn
 * begins.
 */
#include "client/board_view/boosters/booster_events.h"
#include "client/screens/match/tools/tool_mediator.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tests/client/screens/match/match_screen_fixture.h"
#include "tests/support/play/shown.h"

namespace Game::Screens {
namespace {

using namespace Gameplay;
using testing::Contains;

// The flag tells whose tool it is: true for the local player.
constexpr ToolChangedInputStateEvent MyHammer{ToolType::Hammer, true};
constexpr ToolChangedInputStateEvent RivalsHammer{ToolType::Hammer, false};

class ToolButtons : public MatchScreenFixture {
protected:
    void OpenInMyTurn() {
        OpenSettledScreen();
        ChangeTurn({.IsPlayerTurn = true});
        Step(2);
    }

    /// Hammer, then shuffle: "o" can be pressed, "-" is lit but cannot, "." is dimmed, "x" is used.
    std::string Row(std::string_view side) {
        std::string row;
        for (const SceneObject* button : At("SafeArea").Child(side).Children()) {
            const bool isLit = button->Child("Icon").Get<Image>().GetColor() == Color::White();
            const bool isUsed = button->Get<ToolItemViewController>().Status() == ToolStates::Unavailable;
            // The order decides: a button that can be pressed is "o" whatever its color, and a
            // used one is "x" even if its icon is lit.
            row += button->Get<Button>().IsInteractable() ? 'o' : isUsed ? 'x' : isLit ? '-' : '.';
        }
        return row;
    }

    std::string Rows() { return Row("PlayerTools") + ' ' + Row("RivalTools"); }
    SceneObject& Hammer() { return At("SafeArea/PlayerTools").Child(0); }
    bool IsPicking() { return IsShown("SafeArea/FocusPanels/Above"); }
};

TEST_F(ToolButtons, AreOnlyHammersUntilTheTutorialHasExplainedThem) {
    OpenIdleScreen();
    GetService<Tutorial::IGameTutorialService>().ResetTutorial();
    ChangeTurn({.IsPlayerTurn = false});
    StepSeconds(1.8f);
    // Both rows are empty; the blank is the separator that Rows puts between them.
    EXPECT_EQ(Rows(), " ");
    StepSeconds(0.4f);
    // One sign for each side: no shuffle button has been made. The local hammer is dimmed and the
    // rival's is lit, as it is the rival's turn.
    EXPECT_EQ(Rows(), ". -");
}

TEST_F(ToolButtons, AreEachUsedOnceByTouch) {
    StartMatch({.ShowsScreen = true});
    EXPECT_EQ(Rows(), "oo ..");

    Player().Touch().Tap(Hammer());
    StepSeconds(0.5f);
    EXPECT_TRUE(IsPicking());
    // The hammer stays pressable while it is picked, since a second tap puts it away; the shuffle
    // is dimmed until then.
    EXPECT_EQ(Rows(), "o. ..");

    Player().Touch().Tap(Hammer());
    StepSeconds(0.5f);
    EXPECT_FALSE(IsPicking());
    EXPECT_EQ(Rows(), "oo ..");

    Player().Touch().Tap(Hammer());
    // Picking a cell is what spends the hammer. Putting it away, as above, does not.
    Player().TapCell({0, 6});
    Settle();
    StepSeconds(1);
    EXPECT_FALSE(IsPicking());
    EXPECT_EQ(Rows(), "xo ..");
    EXPECT_EQ(At("SafeArea/PlayerTools").SiblingIndex(), 14);

    Player().Touch().Tap(At("SafeArea/PlayerTools").Child(1));
    Settle();
    EXPECT_EQ(Rows(), "xx ..");
    EXPECT_THAT(Analytics.Lines(), Contains("UIClick ShuffleButton GameScreen"));
}

TEST_F(ToolButtons, NothingLightsTheLocalOnesInTheRivalsTurn) {
    OpenInMyTurn();
    Fire(EventNames::ToolUsed, ToolUsedEvent{ToolType::Hammer, true});
    ChangeTurn({.IsPlayerTurn = false});
    StepSeconds(1);
    EXPECT_EQ(Rows(), "x. --");

    // Neither the result of the rival's booster nor the local hammer's exit may light the local
    // shuffle while the rival plays.
    Fire(EventNames::BoosterUseResultReceived, BoosterUseResultReceivedEvent{.PlayerId = RivalId, .IsSuccess = true});
    Fire(EventNames::ToolExitedInputState, MyHammer);
    EXPECT_EQ(Rows(), "x. --");

    ChangeTurn({.IsPlayerTurn = true});
    Step(2);
    EXPECT_EQ(Rows(), "xo ..") << "Putting a used hammer away does not revive it.";
}

TEST_F(ToolButtons, FollowASnapshotAndARunningShuffle) {
    OpenInMyTurn();
    const PlayerToolModel hammer{{.ToolType = ToolType::Hammer}, false};
    const PlayerToolModel usedShuffle{{.ToolType = ToolType::Shuffle}, true};
    // A snapshot touches only the side of the player it names: the rival's shuffle turns to "x",
    // the local row stays "oo".
    Fire(EventNames::SyncTools, ToolsSyncEvent{RivalId, {hammer, usedShuffle}});
    EXPECT_EQ(Rows(), "oo .x");

    Fire(EventNames::ToolProcessStatusChanged, ToolProcessStatusChangedEvent{true});
    Fire(EventNames::SyncTools, ToolsSyncEvent{MyId, {hammer, usedShuffle}});
    // While a shuffle runs, the unused hammer stays lit but cannot be pressed. The end of the
    // process gives it back.
    EXPECT_EQ(Rows(), "-x .x");
    Fire(EventNames::ToolProcessStatusChanged, ToolProcessStatusChangedEvent{false});
    EXPECT_EQ(Rows(), "ox .x");

    // A synced turn has to move the lights just as a changed one does, and leaves the used tools
    // used.
    SyncTurn({.CurrentRound = 1, .IsPlayerTurn = false});
    EXPECT_EQ(Rows(), ".x -x");
}

TEST_F(ToolButtons, TheHammersTitleIsTypedInFromNothing) {
    OpenInMyTurn();
    const Text& title = At("SafeArea/FocusPanels/Above/Title").Get<Text>();
    Fire(EventNames::ToolEnteredInputState, MyHammer);
    // Looks at each frame, because a full title that flashes up for a single one before the typing
    // starts would be missed by a check at the end.
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        if (frame < 4) {
            EXPECT_EQ(title.GetText(), "");
        }
        EXPECT_NE(title.GetText(), "Pick a piece!");
        Step();
    }
    StepSeconds(1);
    EXPECT_EQ(title.GetText(), "Pick a piece!");
}

TEST_F(ToolButtons, TheFocusPanelsSurviveAQuickSecondPickAndEndWithTheTurn) {
    OpenInMyTurn();
    Fire(EventNames::ToolEnteredInputState, MyHammer);
    StepSeconds(0.5f);
    Fire(EventNames::ToolExitedInputState, MyHammer);
    // Three frames after the exit the panels are picked again, so whatever is left of the closing
    // must not hide the new title 1.5 s later.
    Step(3);
    Fire(EventNames::ToolEnteredInputState, MyHammer);
    StepSeconds(1.5f);
    EXPECT_THAT(Testing::ShownTexts(GetEngine()), Contains("Pick a piece!"));

    // No exit event is fired here: the change of turn alone has to close the panels.
    ChangeTurn({.IsPlayerTurn = false});
    StepSeconds(0.2f);
    EXPECT_FALSE(IsPicking());

    const auto& updates = Watch(EventNames::PieceSelectionPanelUpdated);
    Fire(EventNames::ToolEnteredInputState, RivalsHammer);
    StepSeconds(0.5f);
    // For the rival's hammer the board is only dimmed: no title is shown, and the selection panel
    // reports no update.
    EXPECT_FLOAT_EQ(At("SafeArea/FocusPanels/RivalAbove").Get<Image>().Alpha(), 0.6f);
    EXPECT_THAT(Testing::ShownTexts(At("SafeArea/FocusPanels")), testing::IsEmpty());
    Fire(EventNames::HammerCompleted, HammerCompletedEvent{false});
    StepSeconds(0.2f);
    EXPECT_FALSE(IsShown("SafeArea/FocusPanels/RivalAbove"));
    EXPECT_TRUE(updates.empty());
}

} // namespace
} // namespace Game::Screens
