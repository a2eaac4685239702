/*
 * Plays whole random games on a server and a follower, with snapshot requests thrown in at random
 * ticks, and compares the two whenever the server has come to rest. Input goes to the server,
 * whose messages are passed on to the follower tick by tick under the kinds it expects. Snapshots
 * travel the same way, so they can arrive in the middle of a chain, a tool use or a turn change.
 * The seed fixes the choices, so a failing game can be repeated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/snapshot/snapshot_response_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "tests/shared/flow/linked_games.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using Kind = GameplayMessageType;
using namespace testing;

/// Random play in which the follower asks for snapshots at random ticks, and is never given a reason for any other
/// rebuild.
class InterruptedGame {
public:
    // The second player's booster follows from the seed: seeds 0 to 3 give the types 1 to 4, so
    // the test below covers four of them in each mode.
    InterruptedGame(GameMode mode, int seed)
        : _games({.Mode = mode,
                  .Seed = seed,
                  .Players = TwoPlayers(BoosterType::PaintBrush, static_cast<BoosterType>(1 + seed % 4), 2)}),
          _chance(seed) {}

    void Play() {
        while (!_games.Server.Context().hasGameFinish()) {
            Act();
            Run();
            if (_games.Server.Context().hasTurnFinished()) {
                _games.Server.Send<Kind::SetPlayersReadyForTurnStartOnSinglePlayer>();
                Run();
            }
            // A finished game ends the loop without a last comparison.
            if (!_games.Server.Context().hasGameFinish()) {
                ASSERT_TRUE(_games.Agree());
            }
        }
        // The follower's messages are not cleared during play, so these two checks cover the whole
        // game.
        for (const auto& snapshot : _games.Client.Sent<Kind::ManualSynced>()) EXPECT_TRUE(snapshot->IsManualSnapshot);
        EXPECT_THAT(_games.Client.Errors(), Not(Contains(StartsWith("Ignoring snapshot"))));
    }

private:
    // Chooses the next input from the server's state. A later draw is made only if the earlier one
    // failed, so adding or reordering branches changes the course of every seeded game.
    void Act() {
        const std::string& playerId = GetCurrentPlayerId(_games.Server.Context());
        const auto move = MoveFinderService().GetPotentialMove(_games.Server.Context());
        if (!move) {
            // Both timers are run down by hand because Relay passes no timer messages on.
            RunOutOfTime(_games.Server);
            RunOutOfTime(_games.Client);
        } else if (OneIn(4)) {
            ToolUseDto use;
            use.PlayerId = playerId;
            use.ToolType = OneIn(2) ? ToolType::Hammer : ToolType::Shuffle;
            use.PieceIndex = _chance.GetRandomPosition();
            use.OnUsingState = ToolUsingState::Input;
            _games.Server.Send<Kind::ToolUseAttempt>(use);
        } else if (OneIn(3)) {
            BoosterUseDto use;
            use.PlayerId = playerId;
            use.Type = _games.Server.Player(playerId).booster().Type;
            use.UsingState = BoosterUsingState::Input;
            _games.Server.Send<Kind::BoosterUseAttempt>(use);
        } else {
            _games.Server.Send<Kind::SwitchAttempted>(
                SwitchAttemptModel{playerId, move->SourceIndex, move->DestinationIndex});
        }
    }

    /// Until both sides have been silent for a while.
    void Run() {
        // If the game has been quiet for 8 ticks before this tick comes, the run ends without a
        // request.
        const int requestTick = _chance.GetRandomInt(0, 16);
        for (int tick = 0, quietTicks = 0; quietTicks < 8; ++tick) {
            if (tick == requestTick) _games.Server.Send<Kind::SnapshotRequest>(SecondPlayerId);
            // Clearing before each tick leaves just that tick's messages in the list, so none is
            // relayed twice.
            _games.Server.Forget();
            _games.Server.Tick();
            for (const GameplayMessage& message : _games.Server.Sent()) Relay(message);
            // Ticks after the relay, so the follower handles the server's messages in the same
            // round of the loop.
            _games.Client.Tick();
            // The tick of the request never counts as quiet, so at least 8 more follow in which
            // the answer can arrive and be applied.
            quietTicks = tick != requestTick && _games.Server.SentKinds().empty() ? quietTicks + 1 : 0;
        }
    }

    // Passes on inputs, turn changes and snapshots. Everything else is dropped, because the
    // follower has to work it out by itself.
    void Relay(const GameplayMessage& message) {
        static const std::map<Kind, Kind> relayed{
            {Kind::SwitchAttempted, Kind::SwitchAttemptReceivedFromServer},
            {Kind::ToolUseAttempt, Kind::ToolUseAttemptReceivedFromServer},
            {Kind::BoosterUseAttempt, Kind::BoosterUseAttemptReceivedFromServer},
            {Kind::TurnFinished, Kind::TurnFinishedReceivedFromServer},
            {Kind::CurrentPlayerChanged, Kind::TurnChangedReceivedFromServer},
            {Kind::TurnStarted, Kind::TurnStarted},
        };
        if (message.Type() == Kind::SendSnapshot) {
            _games.Client.Send(SnapshotMessage(message.Data<Kind::SendSnapshot>()->SnapshotModel));
        } else if (relayed.contains(message.Type())) {
            _games.Client.Send(GameplayMessage(relayed.at(message.Type()), message.Data()));
        }
    }

    bool OneIn(int count) { return _chance.GetRandomInt(0, count) == 0; }

    LinkedGames _games;
    // Separate from the random numbers of the two games, so the choices made here do not shift the
    // pieces they draw.
    RandomService _chance;
};

TEST(Resynchronization, ASnapshotAskedForAtAnyTickLeavesTheFollowerInStep) {
    for (const GameMode mode : {GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts}) {
        for (int seed = 0; seed < 4; ++seed) {
            SCOPED_TRACE(fmt::format("{}, seed {}", mode, seed));
            InterruptedGame(mode, seed).Play();
        }
    }
}

} // namespace
} // namespace Testing
