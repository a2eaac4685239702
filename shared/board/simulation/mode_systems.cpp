#include "shared/board/simulation/mode_systems.h"

#include "shared/board/gravity/gravity_systems.h"
#include "shared/board/interaction/interaction_systems.h"
#include "shared/board/matches/match_systems.h"
#include "shared/board/pieces/initial_board_systems.h"
#include "shared/board/simulation/tick_end_systems.h"
#include "shared/board/time/time_systems.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/messages/message_queue_systems.h"

namespace ZQ::Tessaro::SharedSimulation {

// A feature sees what those above it did in this tick, and what those below it did in the previous one. Every side
// of a match must therefore keep this very order.
ModeSystems::ModeSystems(const SimulationServices& services) {
    Add<MessageQueueSystems>(services.Context, services.Incoming, services.Outgoing);
    Add<TimeSystems>(services);

    Add<InteractionSystems>(services);

    Add<InitialBoardSystems>(services);

    Add<GravitySystems>(services);

    Add<MatchSystems>(services);

    Add<TickEndSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
