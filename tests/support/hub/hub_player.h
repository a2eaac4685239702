#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/net/hub/hub_client.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/hub/match_making_dtos.h"
#include "tools/sim/players/simulated_client.h"

namespace Testing {

/// A client of the hub without a screen. When it is matched, it gets a follower that plays by itself.
class HubPlayer {
public:
    using HubMessage = GlimoraSim::HubMessage;
    using Tag = GlimoraSim::GameMessageTag;

    /// The address with which the game connects.
    static std::string AddressOf(const std::string& hubUrl, const std::string& token);

    /// Begins to connect.
    HubPlayer(Platform::Net::ISocketClient& sockets, const Platform::IClock& clock, std::string address,
              Platform::Guid id, GlimoraSim::DelayDefinitions delays);

    void Find(GlimoraSim::MatchMakingRequestDto request = {.Booster = GlimoraSim::BoosterType::Thunder});
    void Send(const HubMessage& message);
    /// Receives, plays for this many seconds, and sends.
    void Tick(float deltaTime);

    const Platform::Guid Id;
    Platform::Net::HubClient Hub;
    /// While this is off, the follower stands still and says nothing.
    bool IsPlaying = true;
    GlimoraSim::PlayStyle Style;
    std::optional<GlimoraSim::SimulatedClient> Game;

    std::function<void(const HubMessage&)> OnHeard;
    std::function<void(const HubMessage&)> OnSent;

private:
    void Hear(const HubMessage& message);

    GlimoraSim::DelayDefinitions _delays;
};

} // namespace Testing
