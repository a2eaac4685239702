#include "shared/flow/relay/input_gate.h"

#include <algorithm>

#include "shared/board/simulation/match_simulation.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/snapshots/still_board_watch.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// More than any turn has room for.
constexpr std::size_t MaxWaitingInputs = 16;
/// A fall, a shuffle or the turn's end can follow a chain's end by a tick.
constexpr int QuietTicksOfStillBoard = 2;
constexpr float LongestTick = 0.1f;

/// From the change to its player on, since a client allows tools before the start. Never in the tick of a time-out,
/// whose snapshot would miss the input.
bool IsTurnOpen(ServerContext& context) {
    if (context.hasGameFinish()) return false;
    if (!context.isTurnStarted()) return context.isTurnChanging();
    return !IsTurnTimerRunning(context) || context.roundEntity().remainingTime().Value > LongestTick;
}

} // namespace

bool InputGate::OfferInput(Platform::Guid playerId, GameplayMessage input) {
    if (!MayMove(playerId) || _waiting.size() >= MaxWaitingInputs) return false;
    _waiting.push_back({playerId, std::move(input)});
    return true;
}

void InputGate::RequestSnapshot(Platform::Guid playerId) {
    std::erase_if(_waiting, [&](const Request& old) { return old.IsForSnapshot() && old.PlayerId == playerId; });
    _waiting.push_back({playerId, GameplayMessage::Of<GameplayMessageType::SnapshotRequest>(playerId)});
}

void InputGate::Tick() {
    const bool isQuiet = _authority.HasTakenAll() && IsBoardQuiet(_authority.Services().Context);
    _quietTicks = isQuiet ? std::min(_quietTicks + 1, QuietTicksOfStillBoard) : 0;
    if (_waiting.empty() || _quietTicks < QuietTicksOfStillBoard) return;

    Request next = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    if (!next.IsForSnapshot() && !MayMove(next.PlayerId)) return;
    _authority.Send(std::move(next.Message));
    _quietTicks = 0;
}

bool InputGate::MayMove(Platform::Guid playerId) const {
    ServerContext& context = _authority.Services().Context;
    return IsTurnOpen(context) && IsCurrentPlayer(context, playerId.ToString());
}

} // namespace ZQ::Tessaro::SharedSimulation
