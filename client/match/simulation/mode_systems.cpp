#include "client/match/simulation/mode_systems.h"

#include "client/game_state/contexts.h"
#include "client/match/board_events/board_event_pause_systems.h"
#include "client/match/board_events/board_event_systems.h"
#include "client/match/delayed_events/delayed_event_systems.h"
#include "client/match/disposal/disposal_systems.h"
#include "client/match/game/game_systems.h"
#include "client/match/messages/message_systems.h"
#include "client/match/time/time_systems.h"
#include "shared/state/game/game_definition_model.h"

namespace Game::Gameplay {

// A feature sees what those above it did in this step, and what those below it did in the previous one.
ModeSystems::ModeSystems(const VisualServices& services) {
    const GameMode mode = services.GameDefinition.GameMode;
    if (!IsDefined(mode)) throw std::out_of_range(fmt::format("There is no game mode {}.", mode));

    Add<MessageSystems>(services);
    Add<TimeSystems>(services);

    // Listening to touches

    // The grid and the players

    Add<GameSystems>(services);

    // Bullseye's indicator

    // The pools, the shuffle, the first pieces and the closing spiral

    // The counters, swaps and tools

    // Boosters

    // The tutorial's look at a match before it plays

    // Matches

    // The interaction lock

    // Gravity

    // Effects

    // The tutorial's hints

    // Scores, and the views of all that was made above

    // Turns

    // Special gifts

    // The wave of bounces

    if (mode == GameMode::Tutorial) {
        Add<BoardEventPauseSystems>(services);
        Add<BoardEventSystems>(services);
    }

    // Resynchronisation

    if (mode != GameMode::Tutorial) Add<BoardEventSystems>(services);
    Add<DelayedEventSystems>(services);

    // The end of this step's touches

    Add<DisposalSystems>(services);
    Add<GameEventSystems>(services.Contexts.game);

    // The report of the result
}

} // namespace Game::Gameplay
