#pragma once

#include <functional>

#include "client/framework/event/event_layer.h"
#include "client/match/driver/match_queues.h"

namespace Game::Network {
struct SocketBoosterUseReceivedEvent;
struct SocketGameEndEvent;
struct SocketToolUseReceivedEvent;
struct SocketTurnChangeReceivedEvent;
struct SocketTurnFinishedReceivedEvent;
} // namespace Game::Network

namespace Game::Gameplay {

/// Turns the hub's game events, and the surrender that needs no hub, into messages for the rules. It listens for as
/// long as it exists.
class HubRouter final : public EventLayer {
public:
    /// The game's start is the driver's to make: `startGame` is called on each "SocketGameStart".
    HubRouter(Engine& engine, MatchQueues& queues, std::function<void()> startGame);

private:
    void OnToolUse(const Network::SocketToolUseReceivedEvent& event);
    void OnBoosterUse(const Network::SocketBoosterUseReceivedEvent& event);
    void OnGameEnd(const Network::SocketGameEndEvent& event);
    void OnSingleSurrender();
    void OnTurnFinished(const Network::SocketTurnFinishedReceivedEvent& event);
    void OnTurnStarted();
    void OnTurnChange(const Network::SocketTurnChangeReceivedEvent& event);

    template <GameplayMessageType Kind>
    void TellRules(PayloadOf<Kind> payload = {}) {
        _queues.GameplayIncoming.QueueMessage(GameplayMessage::Of<Kind>(std::move(payload)));
    }

    /// The board plays no snapshot, but a manual one empties its queue.
    template <GameplayMessageType Kind>
    void TellRulesAndBoard(PayloadOf<Kind> payload) {
        TellRules<Kind>(payload);
        _queues.VisualIncoming.QueueMessage(GameplayMessage::Of<Kind>(std::move(payload)));
    }

    MatchQueues& _queues;
};

} // namespace Game::Gameplay
