#pragma once

#include <string>
#include <vector>

#include "client/framework/event/event_layer.h"
#include "client/game_state/contexts.h"
#include "client/match/simulation/visual_services.h"
#include "shared/state/board/board_state_model.h"
#include "shared/state/player/player_model.h"
#include "shared/state/turn/turn_sync_model.h"

namespace Game::Gameplay {

/// Writes one part of the server's state over the entities, and tells the match screen.
class StateOverwriter {
public:
    StateOverwriter(const VisualServices& services, IEventLayer& client)
        : _services(services), _context(services.Contexts.game), _client(client) {}

    void SyncTime(float remainingTime) const;
    /// A current player whom the match lacks is logged, and leaves the turn with nobody.
    void SyncTurn(const TurnSyncModel& turn) const;
    /// A player whom the match lacks is logged and skipped.
    void SyncPlayers(const std::vector<PlayerModel>& players) const;
    /// Every piece is made anew.
    void SyncBoard(const BoardStateModel& board) const;

private:
    void SyncPlayer(const GameEntity& player, const PlayerModel& model) const;

    const VisualServices& _services;
    GameContext& _context;
    IEventLayer& _client;
};

} // namespace Game::Gameplay
