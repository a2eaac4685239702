#include "tests/support/play/turn_audit.h"

#include <algorithm>

#include "client/match/debug/state_comparison.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/context/server_context.h"

namespace Testing {

using namespace Game;
using namespace Game::Gameplay;

namespace {

/// This shortly before a change of turn ends, the last pieces have long landed.
constexpr float LastMomentSeconds = 0.2f;

/// The next turn's player, round and moves reach the board a message at a time, so they are left out.
SnapshotModel PiecesAndScores(SnapshotModel snapshot) {
    for (PlayerModel& player : snapshot.Players.value()) player.RemainingMove = 0;
    return {.Players = std::move(snapshot.Players), .BoardState = std::move(snapshot.BoardState)};
}

} // namespace

void TurnAudit::Observe() {
    if (!_player.IsInMatch()) return;

    ObserveRules();
    ObserveBoard();
}

int TurnAudit::TurnCount() const {
    return std::max(static_cast<int>(_ofBoard.size()) - 1, 0);
}

std::vector<std::string> TurnAudit::FaultsAgainst(const TurnAudit& other) const {
    std::vector<std::string> faults = _viewFaults;
    // The other way round is no fault: an authority hands the turn on once more before it finds the game over.
    if (_ofBoard.size() > other._ofRules.size()) faults.push_back("The board showed a turn that the rules never had.");

    for (std::size_t turn = 0; turn < std::min(_ofBoard.size(), other._ofRules.size()); ++turn) {
        for (const std::string& line : FindDifferences(other._ofRules[turn], _ofBoard[turn]))
            faults.push_back(fmt::format("After turn {}: {}", turn, line));
    }
    return faults;
}

void TurnAudit::ObserveRules() {
    ServerContext& rules = _player.Rules();
    if (!rules.isCurrentPlayer()) return;

    const std::string turn = rules.hasGameFinish() ? "nobody's" : GetCurrentPlayerId(rules);
    if (std::exchange(_rulesTurn, turn) != turn) _ofRules.push_back(PiecesAndScores(GetGameplaySnapshot(rules)));
}

void TurnAudit::ObserveBoard() {
    const GameEntity event = _player.Board().currentBoardEventEntity();
    if (!event.hasTurnChangeEventInfo() && !event.hasGameFinishEventInfo()) return;

    if (std::exchange(_notedEvent, event) != event) {
        _ofBoard.push_back(PiecesAndScores(GetVisualSnapshot(_player.Board())));
        _areViewsDue = event.hasTurnChangeEventInfo();
    }
    if (event.remainingTime().Value < LastMomentSeconds && std::exchange(_areViewsDue, false)) {
        for (const std::string& line : _player.MisplacedViews())
            _viewFaults.push_back(fmt::format("After turn {}: {}", TurnCount(), line));
    }
}

} // namespace Testing
