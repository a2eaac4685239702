#pragma once

#include <string>
#include <vector>

#include "shared/state/snapshot/snapshot_model.h"
#include "tests/support/play/match_player.h"

namespace Testing {

/// Notes the pieces and scores of one match before its first turn and after each: as the rules have them, and as the
/// board has them when it gets there.
class TurnAudit {
public:
    explicit TurnAudit(MatchPlayer& player) : _player(player) {}

    /// To be called after every frame.
    void Observe();

    /// The turns that the board has shown to their end.
    int TurnCount() const;
    /// A line for each thing that this board showed otherwise than that client's rules had it, which may be its own.
    std::vector<std::string> FaultsAgainst(const TurnAudit& other) const;
    std::vector<std::string> Faults() const { return FaultsAgainst(*this); }

private:
    void ObserveRules();
    void ObserveBoard();

    MatchPlayer& _player;
    std::vector<Game::SnapshotModel> _ofRules;
    std::vector<Game::SnapshotModel> _ofBoard;
    std::vector<std::string> _viewFaults;

    std::string _rulesTurn;
    Game::Gameplay::GameEntity _notedEvent;
    bool _areViewsDue = false;
};

} // namespace Testing
