/*
 * Drives a local game from one resting point to the next: it sends an action, ticks until the game
 * is quiet, then asks for a snapshot. `Start` must come before `Play`, which learns from the last
 * snapshot whose turn it is.
 */
#include "tools/sim/replay/replay.h"

#include "shared/state/snapshot/snapshot_response_model.h"
#include "tools/sim/players/inputs.h"

namespace GlimoraSim {
namespace {

/// The end of a chain is too early: a fall, a shuffle or a change of turn can follow.
constexpr int QuietTicksOfSettledGame = 10;
constexpr int MaxTicksPerAction = 100'000;

/// Turns an action into the request of a player.
struct RequestOf {
    const PlayerModel& Player;
    std::string PlayerId = Player.UserId.ToString();

    GameplayMessage operator()(const SwapAction& swap) const {
        return SwapInput(PlayerId, swap.Source, swap.Destination);
    }
    GameplayMessage operator()(const ToolAction& tool) const { return ToolInput(PlayerId, tool.Type, tool.Cell); }
    GameplayMessage operator()(const BoosterAction& booster) const {
        return BoosterInput(PlayerId, Player.SelectedBoosterModel.value().BoosterType, booster.Cell);
    }
};

const PlayerModel& CurrentPlayerOf(const SnapshotModel& snapshot) {
    const auto& players = snapshot.Players.value();
    // Expects two players: any id other than the first one's selects the second.
    return players.at(players.at(0).UserId == snapshot.CurrentPlayerId ? 0 : 1);
}

} // namespace

Replay::Replay(const MatchTerms& terms, IServerLogger& logger) : _game(terms, logger, &_tutorial) {
    _game.OnMessage = [this](const GameplayMessage& message) { Observe(message); };
}

const SnapshotModel& Replay::Start() {
    return SettleAndSnapshot();
}

const SnapshotModel& Replay::Play(const Action& action) {
    // The request is built before the old snapshot is cleared, as the player is a reference into
    // it.
    _game.Send(std::visit(RequestOf{CurrentPlayerOf(_snapshot.value())}, action));
    return SettleAndSnapshot();
}

void Replay::Observe(const GameplayMessage& message) {
    using enum GameplayMessageType;
    // Timer messages do not count as activity, or a running clock could keep the game from ever
    // seeming quiet.
    if (!IsFromTimer(message)) _quietTicks = 0;
    if (message.Type() == SendSnapshot) _snapshot = message.Data<SendSnapshot>()->SnapshotModel;
}

const SnapshotModel& Replay::SettleAndSnapshot() {
    _quietTicks = 0;
    // The silent ticks must be consecutive: if the last message comes in tick 4, the wait ends
    // after tick 14.
    TickUntil([this] { return _quietTicks == QuietTicksOfSettledGame; }, "The game never comes to rest.");
    // With the old snapshot still there, the second wait would end at once and return the board
    // from before the action.
    _snapshot.reset();
    _game.Send(GameplayMessage::Of<GameplayMessageType::SnapshotRequest>());
    TickUntil([this] { return _snapshot.has_value(); }, "The game has no turn to take a snapshot of.");
    return *_snapshot;
}

void Replay::TickUntil(const std::function<bool()>& isDone, std::string_view failure) {
    for (int tick = 0; !isDone(); ++tick) {
        if (tick == MaxTicksPerAction) throw std::runtime_error(std::string(failure));
        // Counted before the tick, because `Observe` runs inside it and must have the last word: a
        // tick with a message ends at 0, not 1.
        ++_quietTicks;
        _game.Tick();
    }
}

} // namespace GlimoraSim
