#pragma once

#include <optional>

#include "shared/flow/relay/hub_message.h"
#include "shared/state/messages/gameplay_message.h"

namespace ZQ::Tessaro::Shared {
struct GameFinishedDto;
}

namespace ZQ::Tessaro::SharedSimulation {

/// The message that ends a follower's game as the host's has ended.
GameplayMessage GameEndToFollower(const GameFinishedDto& end);

/// A swap, tool use or booster use on its way to the other side; none for any other kind.
std::optional<HubMessage> AttemptToHub(const GameplayMessage& message);

/// What the host must hear of a follower's message; none for most kinds.
std::optional<HubMessage> FollowerToHub(const GameplayMessage& message);

/// What a follower must hear of the host's message; none when it is not about the game. Throws `JsonError`.
std::optional<GameplayMessage> HubToFollower(const HubMessage& message);

} // namespace ZQ::Tessaro::SharedSimulation
