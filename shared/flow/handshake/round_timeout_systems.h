#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// How long the server waits at a turn's end for a player who is away, before the other wins. It is shorter by the
/// time that player has been away already.
inline constexpr float AuthorityRoundTimeoutSeconds = 20.0f;

/// Starts the countdown within which the players must get ready for the next turn. An older one is removed.
ServerEntity StartRoundTimeout(ServerContext& context, float duration, IServerLogger& logger);

/// Announces that countdown, and removes it when the wait is over.
class RoundTimeoutSystems final : public Systems {
public:
    explicit RoundTimeoutSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
