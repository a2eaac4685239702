#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "shared/board/simulation/match_simulation.h"
#include "shared/flow/relay/hub_message.h"
#include "shared/state/game/game_result_model.h"
#include "tools/sim/players/error_log.h"
#include "tools/sim/players/random_player.h"

namespace GlimoraSim {

/// A client in an online match, without a screen: a follower, its player, and the hub messages of both.
class SimulatedClient {
public:
    /// Its first message is PlayerReady.
    SimulatedClient(const MatchTerms& terms, Platform::Guid playerId, PlayStyle style, std::uint32_t seed);

    /// Ignores a tag that is not about the game.
    void Receive(const HubMessage& message);
    void Tick(float deltaTime);
    std::optional<HubMessage> TakeMessage();

    /// As after a lost connection: the player waits until a snapshot has come.
    void AwaitSnapshot() { _isAwaitingSnapshot = true; }
    /// As after a pause: the same, but the client asks for it.
    void RequestSnapshot();
    bool IsAwaitingSnapshot() const { return _isAwaitingSnapshot; }

    /// None until the follower has finished the game.
    const std::optional<GameResultModel>& Result() const { return _result; }
    const SimulationServices& Follower() const { return _follower.Services(); }
    const std::vector<std::string>& Errors() const { return _log.Lines; }

    /// Sees every message of the follower, as the screen would.
    std::function<void(const GameplayMessage&)> OnMessage;

private:
    void Route(const GameplayMessage& message);

    ErrorLog _log;
    MatchSimulation _follower;
    RandomPlayer _player;
    std::deque<HubMessage> _outbox;
    bool _isAwaitingSnapshot = false;
    std::optional<GameResultModel> _result;
};

} // namespace GlimoraSim
