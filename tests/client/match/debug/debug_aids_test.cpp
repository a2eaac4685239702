/*
 * Checks the aids for debugging a match: the comparison of the rules' state with the board's, the
 * space key that starts it, and the command that copies the game record. The comparison is tested
 * by changing one side behind the other's back, the key by counting a log line.
 */
#include "client/match/debug/copy_game_record_to_clipboard_command.h"
#include "platform/engine/input/input.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

class DebugAids : public Testing::MatchFixture {
protected:
    int ComparisonsAfterSpace() {
        // The key is only received here; the step that follows lets the match react to it.
        GetEngine().Use<Input>().Receive(KeyEvent{Key::Space});
        Step();
        return CountLogged("<color=yellow>------->Comparing gameplay and visual states</color>");
    }
};

TEST_F(DebugAids, TheComparisonNamesEachDifference) {
    StartMatch();
    EXPECT_THAT(Differences(), testing::IsEmpty());

    Board().GetEntityWithPieceIndex({1, 2}).RemovePieceIndex();
    Board().GetEntityWithPieceIndex({3, 4}).AddSpecialPiece(SpecialPieceType::Bomb);
    // A piece that is missing in the rules alone yields no line, so five changes give four
    // differences.
    Rules().GetEntityWithPieceIndex({5, 5}).RemovePieceIndex();
    Board().ReplaceRound(3);
    Board().myPlayerEntity().ReplaceTotalScore(9);

    EXPECT_THAT(
        Differences(),
        testing::ElementsAre("Can't find piece on visual: 1-2", "Mismatch between gameplay and visual pieces: 3-4",
                             "Current round mismatch. Gameplay round: 1 --- Visual round: 3",
                             "Found score discrepancy for " + MyId + ". Gameplay: 0 -- Visual: 9."));
}

TEST_F(DebugAids, SpaceComparesFromTheFirstFrameButNotInTheTutorial) {
    // Set before the match is opened. The last but one test leaves it out and gets no comparison.
    Settings.IsDebug = true;
    OpenMatch();
    EXPECT_EQ(ComparisonsAfterSpace(), 1);

    LeaveMatch();
    OpenMatch({.Mode = GameMode::Tutorial});
    // The log still holds the line of the first match, so a count of 1 means that the tutorial
    // added none.
    EXPECT_EQ(ComparisonsAfterSpace(), 1);
}

TEST_F(DebugAids, SpaceDoesNothingForAPlayer) {
    OpenMatch();
    EXPECT_EQ(ComparisonsAfterSpace(), 0);
}

TEST_F(DebugAids, TheRecordIsCopiedOrElseAnEmptyText) {
    // Old text makes the first check meaningful: the empty clipboard must come from the command,
    // which has no record to copy yet.
    Backend().SetClipboard("old");
    RunCommand<CopyGameRecordToClipboardCommand>(Events());
    EXPECT_EQ(Backend().Clipboard(), "");

    OpenMatch({.Seed = 7});
    RunCommand<CopyGameRecordToClipboardCommand>(Events());
    EXPECT_EQ(Backend().Clipboard(), "Game seed: 7\n");
}

} // namespace
} // namespace Game::Gameplay
