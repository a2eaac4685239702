/*
 * Plays whole matches with actions drawn at random from a seed and checks, each time the board has
 * come to rest between actions, that its views show no fault. A single generator makes the random
 * choices, so a seed repeats the same draws. Every second action is followed by a
 * resynchronisation sent while the board may still be animating, and each match must hit such a
 * moment at least once.
 */
#include <array>
#include <cstdlib>
#include <random>

#include "shared/flow/snapshots/still_board_watch.h"
#include "tests/client/board_view/board_view_fixture.h"

namespace Game::Gameplay::SeededGameTests {
namespace {

constexpr std::array Modes{GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts};
constexpr std::array Boosters{BoosterType::Thunder, BoosterType::MrX, BoosterType::PaintBrush, BoosterType::Salvo};

/// Enough for every mode, booster and side, unless GLIMORA_SEEDED_GAMES asks for more.
int GameCount() {
    const char* asked = std::getenv("GLIMORA_SEEDED_GAMES");
    return asked ? std::stoi(asked) : 6;
}

class SeededGames : public BoardViewFixture, public testing::WithParamInterface<int> {
protected:
    // Only the raw engine output is used: the standard fixes its sequence, while the distributions
    // may differ between libraries. The limit must be above zero.
    int Below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }
    PieceIndex AnyCell() { return {Below(7), Below(7)}; }

    bool CanAct() {
        return Rules().isTurnStarted() && !Rules().isDisableInteraction() && IsBoardQuiet(Rules()) &&
               Rules().currentPlayerEntity().remainingMove().Value > 0;
    }

    /// Some of these the rules refuse.
    void DoAnything() {
        // X stops at 5 so that the neighbour at X + 1 is still on the board.
        const PieceIndex cell{Below(6), Below(7)};
        switch (Below(10)) {
            case 0: return UseTool(ToolType::Hammer, AnyCell());
            case 1: return UseTool(ToolType::Shuffle);
            case 2:
            case 3: return UseBooster(AnyCell());
            case 4: return Swap(cell, {cell.X + 1, cell.Y});
            case 5: return SwapSpecialPiece();
            default: return PlayMove();
        }
    }

    void SwapSpecialPiece() {
        const ServerEntity special = Rules().GetGroup(ServerMatcher::SpecialPiece()).GetFirstEntity();
        if (!special) return PlayMove();
        const PieceIndex cell = special.pieceIndex().Value;
        // A piece in row 0 has no cell below it and is swapped with row 1 instead.
        Swap(cell, {cell.X, cell.Y > 0 ? cell.Y - 1 : 1});
    }

    /// The rules are done with an action long before the board is.
    void ResynchroniseInMidAnimation() {
        Step(5 + Below(90));
        // The snapshot must be taken with no message left to deliver, or a change that it already
        // contains would arrive a second time.
        StepUntil([this] {
            return IsBoardQuiet(Rules()) && Driver().Rules().Outgoing.IsEmpty() &&
                   Rules().GetGroup(ServerMatcher::OutgoingGameplayMessage()).IsEmpty();
        });
        if (Rules().hasGameFinish()) return;

        _interruptions += BoardEvents().IsEventInProgress() ? 1 : 0;
        if (Below(2) == 0) {
            SendFromRules<Kind::ManualSynced>(SnapshotOfRules());
        } else {
            SendFromRules<Kind::BoardSynced>(SnapshotOfRules().BoardState.value());
        }
    }

    int _interruptions = 0;

private:
    std::mt19937 _random{static_cast<unsigned>(GetParam())};
};

TEST_P(SeededGames, EveryCellShowsItsPieceWheneverTheBoardIsStill) {
    const int seed = GetParam();
    // Seed 5, for example, gives SpecialGifts (5 % 3 = 2), MrX on both sides (5 % 4 = 1 and 5 / 4
    // % 4 = 1) and a local start (5 / 2 % 2 = 0).
    Start({.Mode = Modes.at(seed % Modes.size()),
           .Seed = seed,
           .MyBooster = Boosters.at(seed % Boosters.size()),
           .RivalBooster = Boosters.at(seed / Boosters.size() % Boosters.size()),
           .DoIStart = seed / 2 % 2 == 0});

    for (int action = 0;; ++action) {
        StepUntil([this] { return CanAct() || Rules().hasGameFinish(); });
        AwaitStillBoard();
        if (Rules().hasGameFinish()) break;
        ASSERT_THAT(ViewFaults(), testing::IsEmpty()) << "before action " << action;

        if (Below(4) == 0) Fire(EventNames::RoundBannerAnimationCompleted);
        DoAnything();
        if (action % 2 == 0) ResynchroniseInMidAnimation();
        Settle();
    }
    // If no event was in progress at any resynchronisation, the match has shown nothing about
    // interrupted animations.
    EXPECT_GT(_interruptions, 0);
}

// Range leaves out its end, hence the + 1: six games run seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Board, SeededGames, testing::Range(1, GameCount() + 1));

} // namespace
} // namespace Game::Gameplay::SeededGameTests
