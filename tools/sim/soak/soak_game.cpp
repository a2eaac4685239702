/*
 * Plays one seeded match in simulated time and checks that the followers see the same game as the
 * authority. Each tick moves the clock, runs the players up to it and then the host. When a turn
 * begins, the authority's digest is stored under its number; a follower's digest is held against
 * it once TurnStarted reaches that follower. When the host and all followers have a result, the
 * final states are compared too. Differences and exceptions both end in Fail, which counts them in
 * the tally that Play returns.
 */
#include "tools/sim/soak/soak_game.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "platform/core/text.h"
#include "shared/flow/rounds/round_helpers.h"
#include "tools/sim/players/game_digest.h"
#include "tools/sim/players/sample_terms.h"
#include "tools/sim/soak/remote_player.h"

namespace GlimoraSim {
namespace {

/// Short turns run out of time more often.
constexpr std::array RoundTimes{8, 12, 30};
constexpr double LongestGame = 1800;
constexpr float FaultChancePerTurn = 0.35f;

// The order of the draws is part of what a seed means. The starter comes from the players that
// DrawTerms has drawn, so that call goes first.
MatchTerms DrawSoakTerms(Dice& dice) {
    MatchTerms terms = DrawTerms(dice);
    terms.GameDefinition.RoundTime = dice.OneOf(RoundTimes);
    terms.Players.StarterPlayerId = dice.OneOf(terms.Players.Players).UserId;
    return terms;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    const auto expectedLines = Platform::Split(expected, '\n');
    const auto actualLines = Platform::Split(actual, '\n');
    // Stops at the end of the shorter list, so either iterator may be at its end and must not be
    // read then.
    const auto [left, right] = std::ranges::mismatch(expectedLines, actualLines);
    if (left == expectedLines.end() || right == actualLines.end()) return "the authority has not come this far";
    // Reads on from "sees" in Compare, so the follower's line comes first: "gold 5", not "gold 4".
    return fmt::format(R"("{}", not "{}")", *right, *left);
}

class SoakGame final : IMatchRoom {
public:
    SoakGame(std::uint32_t seed, bool hasFaults) : _seed(seed), _hasFaults(hasFaults), _dice(seed) {
        for (const PlayerModel& model : _terms.Players.Players) {
            RemotePlayer& player = _players.emplace_back(_terms, model.UserId, _host, _dice, hasFaults);
            // The handler keeps this and the player's address, so the game must stay where it was
            // built.
            player.Client().OnMessage = [this, &player](const GameplayMessage& message) { Observe(player, message); };
        }
    }

    SoakTally Play() {
        // An exception that left a worker thread would end the whole soak. Here it costs one game,
        // and the turns counted so far are kept.
        try {
            while (!IsOver()) Tick();
            CompareResults();
        } catch (const std::exception& error) {
            Fail(_tally.Errors, error.what());
        }
        return _tally;
    }

private:
    // The host's result alone is not enough: CompareResults reads the result of each follower, and
    // those arrive later.
    bool IsOver() const {
        const auto hasResult = [](const RemotePlayer& player) { return player.Client().Result().has_value(); };
        return _host.Result() && std::ranges::all_of(_players, hasResult);
    }

    void Tick() {
        if (_now > LongestGame) throw std::runtime_error("the game never ends");
        _now += AuthorityStep;
        for (RemotePlayer& player : _players) player.RunUntil(_now);
        _host.Tick(AuthorityStep);

        // By the time the timer has been wound up, the turn's gifts lie on the board.
        const ServerContext& authority = _host.Authority().Context;
        const int turn = authority.turn().TurnCount;
        // Turns doubles as the number of the last turn begun. With Turns at 3, turn 4 is passed
        // over until its timer runs; BeginTurn then makes it 4, and later ticks of that turn do
        // nothing here.
        if (turn > _tally.Turns && IsTurnTimerRunning(authority)) BeginTurn(turn);
    }

    // The digest is stored because the authority has moved on by the time a follower gets to this
    // turn.
    void BeginTurn(int turn) {
        _turnStarts[turn] = DigestOfTurn(_host.Authority());
        ++_tally.Turns;
        for (RemotePlayer& player : _players) {
            // Without faults the dice are not touched here.
            if (_hasFaults && _dice.Chance(FaultChancePerTurn)) player.PlanFault(_now);
        }
    }

    void Observe(const RemotePlayer& player, const GameplayMessage& message) {
        if (message.Type() == GameplayMessageType::TurnStarted) CompareTurnStart(player);
        if (message.Type() != GameplayMessageType::ManualSynced) return;
        ++_tally.Resyncs;
        // With no faults planned, a rebuild is itself a difference.
        if (!_hasFaults) Fail(_tally.Desyncs, fmt::format("{} had to be rebuilt", player.Id()));
    }

    void CompareTurnStart(const RemotePlayer& player) {
        const SimulationServices& follower = player.Client().Follower();
        // A snapshot can start a turn in its middle, and one that is still to come will replace this state.
        const auto fullTime = static_cast<float>(_terms.GameDefinition.RoundTime);
        // Compared exactly: at the start the timer still holds the whole round time, such as 12,
        // and later in the turn it holds less, such as 7.5.
        const bool isMidTurn = follower.Context.roundEntity().remainingTime().Value != fullTime;
        if (_hasFaults && (isMidTurn || player.Client().IsAwaitingSnapshot())) return;
        Compare(player, _turnStarts[follower.Context.turn().TurnCount], DigestOfTurn(follower));
    }

    // No change of turn follows the last one on a follower.
    void CompareResults() {
        const auto describe = [](const SimulationServices& game, const std::optional<Platform::Guid>& winnerId) {
            return fmt::format("{}{} wins\n", DigestOfGame(game), winnerId ? winnerId->ToString() : "nobody");
        };
        for (const RemotePlayer& player : _players) {
            // The winner is added to the digest as a line of its own, so a follower with the same
            // board but another winner still differs.
            Compare(player, describe(_host.Authority(), _host.Result()->WinnerUserId),
                    describe(player.Client().Follower(), player.Client().Result()->WinnerId));
        }
    }

    void Compare(const RemotePlayer& player, const std::string& expected, const std::string& actual) {
        if (actual == expected) return;
        Fail(_tally.Desyncs, fmt::format("{} sees {}", player.Id(), FirstDifference(expected, actual)));
    }

    // Counts each problem but describes only the first. The command works because game 0 of a soak
    // takes the seed unchanged: game 5 of a soak from seed 7 has seed 12, and a soak of one game
    // from seed 12 plays it again.
    void Fail(std::int64_t& count, std::string_view problem) {
        ++count;
        if (!_tally.Failures.empty()) return;
        _tally.Failures.push_back(fmt::format("soak --games 1 --seed {}{}: in turn {}, {}", _seed,
                                              _hasFaults ? " --faults" : "", _tally.Turns, problem));
    }

    void Send(Platform::Guid playerId, const HubMessage& message) override {
        for (RemotePlayer& player : _players) {
            if (player.Id() == playerId) player.SendFromHost(message, _now);
        }
    }

    void RecordResult(const GameFinishedDto& result) override {
        // Any other ending becomes an exception that carries the logged lines.
        if (result.GameResultType == GameResultType::Normal) return;
        throw std::runtime_error(
            fmt::format("the game ends in {}. {}", result.GameResultType, fmt::join(_log.Lines, " ")));
    }

    void SendRewards(Platform::Guid) override {}

    std::uint32_t _seed;
    bool _hasFaults;
    // Terms and faults draw from this one sequence, and the players are handed it too, so an added
    // draw changes the rest of the game for a seed.
    Dice _dice;
    // Declared after _dice, which it draws from, and before _host, which takes it.
    MatchTerms _terms = DrawSoakTerms(_dice);
    ErrorLog _log;
    MatchHost _host{_terms, *this, _log};
    // A deque, since emplace_back leaves references to earlier elements valid, and the message
    // handlers hold such references.
    std::deque<RemotePlayer> _players;
    double _now = 0;
    /// The authority's digest at the start of each turn.
    std::map<int, std::string> _turnStarts;
    SoakTally _tally{.Games = 1};
};

} // namespace

SoakTally& SoakTally::operator+=(const SoakTally& other) {
    Games += other.Games;
    Turns += other.Turns;
    Resyncs += other.Resyncs;
    Desyncs += other.Desyncs;
    Errors += other.Errors;
    Failures.insert(Failures.end(), other.Failures.begin(), other.Failures.end());
    return *this;
}

SoakTally PlaySoakGame(std::uint32_t seed, bool hasFaults) {
    return SoakGame(seed, hasFaults).Play();
}

} // namespace GlimoraSim
