/*
 * Joins a follower, a random player and the hub. Hub messages are translated on their way into the
 * follower, and the follower's own messages on their way into an outbox, which is emptied in
 * order. In a tick the player thinks first, so its input is already sent when the follower
 * advances.
 */
#include "tools/sim/players/simulated_client.h"

#include "shared/flow/relay/hub_translation.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace GlimoraSim {

SimulatedClient::SimulatedClient(const MatchTerms& terms, Platform::Guid playerId, PlayStyle style, std::uint32_t seed)
    : _follower(terms, MatchSide::Follower, _log), _player(playerId.ToString(), style, seed) {
    _outbox.push_back({GameMessageTag::PlayerReady});
}

void SimulatedClient::Receive(const HubMessage& message) {
    if (auto translated = HubToFollower(message)) _follower.Send(std::move(*translated));
}

void SimulatedClient::Tick(float deltaTime) {
    // Without a call to `Think` the countdown stands still as well. The follower ticks on
    // regardless, since the wait ends only with a message it produces.
    if (!_isAwaitingSnapshot) {
        if (auto input = _player.Think(Follower(), deltaTime)) _follower.Send(std::move(*input));
    }
    _follower.Tick(deltaTime);
    while (const auto message = _follower.TakeMessage()) Route(*message);
}

void SimulatedClient::Route(const GameplayMessage& message) {
    using enum GameplayMessageType;
    if (auto translated = FollowerToHub(message)) _outbox.push_back(std::move(*translated));
    if (message.Type() == GameFinished) _result = *message.Data<GameFinished>();
    // Any other sync leaves the player waiting.
    if (message.Type() == ManualSynced && message.Data<ManualSynced>()->IsManualSnapshot) _isAwaitingSnapshot = false;
    if (OnMessage) OnMessage(message);
}

std::optional<HubMessage> SimulatedClient::TakeMessage() {
    if (_outbox.empty()) return std::nullopt;
    HubMessage message = std::move(_outbox.front());
    _outbox.pop_front();
    return message;
}

void SimulatedClient::RequestSnapshot() {
    AwaitSnapshot();
    _outbox.push_back({GameMessageTag::SnapshotRequest});
}

} // namespace GlimoraSim
