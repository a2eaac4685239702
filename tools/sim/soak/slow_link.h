#pragma once

#include <deque>
#include <optional>
#include <string>

#include "shared/flow/relay/hub_message.h"
#include "tools/sim/players/dice.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

/// One direction of a hub connection: it carries envelopes as JSON text, late and unevenly, but in their order.
class SlowLink {
public:
    /// Draws its latency. `inputLoss` is the share of swaps, tool uses and booster uses that never arrive.
    SlowLink(Dice& dice, float inputLoss);

    void Send(const HubMessage& message, double now);
    std::optional<HubMessage> TakeArrived(double now);
    /// Loses what is on its way.
    void Cut() { _packets.clear(); }

private:
    struct Packet {
        double Arrival;
        std::string Json;
    };

    Dice& _dice;
    float _latency;
    float _inputLoss;
    std::deque<Packet> _packets;
};

} // namespace GlimoraSim
