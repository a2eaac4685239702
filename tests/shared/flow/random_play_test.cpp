/*
 * Plays whole games between two random players and audits them through their messages. Each
 * announced piece id goes into a set and each score into a sum. Whenever the board has been quiet
 * for a while, and again at the end, these are compared with the real board and the players'
 * totals. The account that a game returns also lets two runs from one seed be compared.
 */
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/state/board/board_state_model.h"
#include "shared/state/board/gravity_model.h"
#include "shared/state/board/initial_board_model.h"
#include "shared/state/match/match_group_model.h"
#include "shared/state/player/player_score_model.h"
#include "tools/sim/players/error_log.h"
#include "tools/sim/players/local_game.h"
#include "tools/sim/players/no_tutorial.h"
#include "tools/sim/players/random_player.h"
#include "tools/sim/players/sample_terms.h"

namespace GlimoraSim {
namespace {

using enum GameplayMessageType;

// Seeds run from 0 to 11. The test for equal runs takes 12 itself as its seed, a game that the
// other test doesn't play.
constexpr int GamesPerMode = 12;
// Ends a game that would never finish, which then fails the check that it is over.
constexpr int MaxTicks = 100'000;
/// After so many ticks without a message the board is still, whatever the rules think of it.
constexpr int QuietTicks = 4;
constexpr PlayStyle Hasty{.MinThinkTime = 0.1f, .MaxThinkTime = 0.15f};

/// A whole game of two random players, which keeps account of the pieces from the messages alone.
class AuditedGame {
public:
    // The dice are drawn from in a fixed order, first for the terms and then for each player's
    // seed, so one seed settles the whole game.
    AuditedGame(GameMode mode, std::uint32_t seed) : _dice(seed), _game(DrawTermsOf(mode), _log, &_tutorial) {
        _game.OnMessage = [this](const GameplayMessage& message) { Observe(message); };
    }

    /// Gives an account of all messages but the timer's.
    std::vector<std::string> Play() {
        std::array players{RandomPlayer(FirstPlayer, Hasty, _dice.NextSeed()),
                           RandomPlayer(SecondPlayer, Hasty, _dice.NextSeed())};
        for (int tick = 0; tick < MaxTicks && !_game.IsOver(); ++tick) {
            for (RandomPlayer& player : players) {
                auto input = player.Think(_game.Services(), AuthorityStep);
                if (!input) continue;
                _game.Send(std::move(*input));
                _quietTicks = 0;
            }
            _game.Tick();
            // The test for equality runs the check once in a quiet stretch, not on each later
            // tick. A message or an input starts the count again.
            if (++_quietTicks == QuietTicks) CheckStillBoard();
        }
        EXPECT_TRUE(_game.IsOver());
        EXPECT_THAT(_log.Lines, testing::IsEmpty());
        // A game may end before the board has been quiet long enough, so the final board is
        // checked here in any case.
        CheckStillBoard();
        return _account;
    }

private:
    // Runs while _game is still being constructed, so it may use only members declared before it,
    // here _dice.
    MatchTerms DrawTermsOf(GameMode mode) {
        MatchTerms terms = DrawTerms(_dice);
        terms.Delays = NoDelays();
        terms.GameDefinition.GameMode = mode;
        terms.GameDefinition.MoveCount = 4;
        if (mode == GameMode::Tutorial) {
            terms.GameDefinition.Rule = "ExcludeColors:Green";
            // Later rounds give a bonus.
            terms.GameDefinition.RoundCount = 1;
        }
        return terms;
    }

    void Observe(const GameplayMessage& message) {
        // Timer messages neither enter the account nor break the quiet.
        if (IsFromTimer(message)) return;
        _quietTicks = 0;
        _account.push_back(fmt::format("{}", message.Type()));
        if (message.Type() == PlayerScoreAdded) _points += message.Data<PlayerScoreAdded>()->AddedScore;
        if (message.Type() == BoardInitialized) {
            for (const PieceInfoModel& piece : message.Data<BoardInitialized>()->Pieces) Announce(piece.Id);
        }
        if (message.Type() == GravityApplied) {
            // Type names alone would hide a difference in content, so gravity and matches enter
            // the account in full.
            _account.push_back(Platform::ToJson(*message.Data<GravityApplied>()));
            for (const FillPieceModel& piece : message.Data<GravityApplied>()->FilledPieces) Announce(piece.Id);
        }
        if (message.Type() == MatchAdded) {
            _account.push_back(Platform::ToJson(*message.Data<MatchAdded>()));
            for (const MatchModel& match : message.Data<MatchAdded>()->Matches) {
                // A special piece made by a match is a new piece with its own id, and must be
                // counted like those that fall in.
                if (match.CreatedSpecialPiece) Announce(match.CreatedSpecialPiece->Id);
            }
        }
    }

    void Announce(int pieceId) {
        EXPECT_TRUE(_pieceIds.insert(pieceId).second) << "id " << pieceId << " is used twice";
    }

    // Every piece ever announced is either on the board or destroyed, and a destroyed one is worth
    // one point. With 60 ids and 49 slots, 11 pieces are gone, so both the players' totals and the
    // sum of the score messages must be 11.
    void CheckStillBoard() const {
        const ServerContext& context = _game.Services().Context;
        const auto slots = GetBoardState(context).Pieces.value();
        // An empty slot or an unannounced id leaves this method at once, since the count below
        // would mean nothing.
        for (const auto& slot : slots) ASSERT_TRUE(slot && _pieceIds.contains(slot->Id)) << GetBoardString(context);

        const auto destroyedCount = std::ssize(_pieceIds) - std::ssize(slots);
        int totalScore = 0;
        for (const ServerEntity& player : context.GetEntities(ServerMatcher::Player())) {
            totalScore += player.totalScore().Value;
        }
        EXPECT_EQ(totalScore, destroyedCount);
        EXPECT_EQ(_points, destroyedCount);
    }

    // Members are built in this order. _game comes after the dice, the log and the tutorial
    // because its constructor is given all three or what is drawn from them.
    Dice _dice;
    ErrorLog _log;
    NoTutorial _tutorial;
    LocalGame _game;
    std::vector<std::string> _account;
    std::set<int> _pieceIds;
    int _points = 0;
    int _quietTicks = 0;
};

class RandomPlay : public testing::TestWithParam<GameMode> {};

TEST_P(RandomPlay, AStillBoardIsFullIdsAreUniqueAndEachDestroyedPieceScoresOnce) {
    // Stops at the first seed that fails, and the trace names it.
    for (std::uint32_t seed = 0; seed < GamesPerMode && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        AuditedGame(GetParam(), seed).Play();
    }
}

TEST_P(RandomPlay, TheSameSeedAndInputsGiveTheSameMessages) {
    EXPECT_EQ(AuditedGame(GetParam(), GamesPerMode).Play(), AuditedGame(GetParam(), GamesPerMode).Play());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RandomPlay, testing::ValuesIn(Platform::ValuesOf<GameMode>()),
                         [](const auto& mode) { return fmt::format("{}", mode.param); });

} // namespace
} // namespace GlimoraSim
