#pragma once

#include <string>
#include <vector>

#include "platform/core/guid.h"
#include "shared/state/messages/gameplay_message.h"

namespace ZQ::Tessaro::SharedSimulation {

class MatchSimulation;

/// Lets the players' requests into the authority one at a time, in their order, and only on a still board: an input
/// that entered during a chain would play differently on each copy of the game.
class InputGate {
public:
    explicit InputGate(MatchSimulation& authority) : _authority(authority) {}

    /// False when the input is dropped, because the player may not move now or has too many waiting.
    bool OfferInput(Platform::Guid playerId, GameplayMessage input);
    /// Waits its turn like an input, so that the snapshot shows all that the player did before asking.
    void RequestSnapshot(Platform::Guid playerId);
    /// To be called before each of the authority's ticks.
    void Tick();

private:
    struct Request {
        Platform::Guid PlayerId;
        GameplayMessage Message;

        bool IsForSnapshot() const { return Message.Type() == GameplayMessageType::SnapshotRequest; }
    };

    bool MayMove(Platform::Guid playerId) const;

    MatchSimulation& _authority;
    std::vector<Request> _waiting;
    int _quietTicks = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
