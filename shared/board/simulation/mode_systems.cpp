/*
 * Builds, once for a match, the ordered list of systems that make up its rules. The order of the
 * Add calls is the order of work in a tick: messages and time, then game, input and players, then
 * rounds, the board's effects, the score, the snapshots and the clean-up. The game mode adds
 * tutorial or gift systems. The side decides whether bots run and snapshots are made, or snapshots
 * are checked and synced.
 */
#include "shared/board/simulation/mode_systems.h"

#include "shared/board/boosters/booster_charge_systems.h"
#include "shared/board/boosters/booster_systems.h"
#include "shared/board/gravity/gravity_systems.h"
#include "shared/board/interaction/interaction_systems.h"
#include "shared/board/matches/match_systems.h"
#include "shared/board/pieces/initial_board_systems.h"
#include "shared/board/shuffle/shuffle_systems.h"
#include "shared/board/simulation/tick_end_systems.h"
#include "shared/board/special_gifts/special_gift_systems.h"
#include "shared/board/time/time_systems.h"
#include "shared/board/tools/tool_systems.h"
#include "shared/flow/bots/bot_systems.h"
#include "shared/flow/bots/classic_bot_systems.h"
#include "shared/flow/emotes/bot_emote_systems.h"
#include "shared/flow/game/game_systems.h"
#include "shared/flow/players/player_systems.h"
#include "shared/flow/rounds/round_systems.h"
#include "shared/flow/score/score_systems.h"
#include "shared/flow/snapshots/snapshot_creation_systems.h"
#include "shared/flow/sync/snapshot_check_systems.h"
#include "shared/flow/sync/sync_systems.h"
#include "shared/flow/tutorial/tutorial_bot_systems.h"
#include "shared/flow/tutorial/tutorial_score_systems.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/messages/message_queue_systems.h"

namespace ZQ::Tessaro::SharedSimulation {

// A feature sees what those above it did in this tick, and what those below it did in the previous one. Every side
// of a match must therefore keep this very order.
ModeSystems::ModeSystems(const SimulationServices& services) {
    const GameMode mode = services.GameDefinition.GameMode;

    Add<MessageQueueSystems>(services.Context, services.Incoming, services.Outgoing);
    Add<TimeSystems>(services);

    Add<GameSystems>(services);
    Add<InteractionSystems>(services);
    Add<PlayerSystems>(services);
    Add<InitialBoardSystems>(services);

    // The authority alone runs bots. A bot's swap is relayed as a message, so a follower needs no
    // bot of its own.
    if (services.IsServer) {
        Add<BotSystems>(services);
        if (mode == GameMode::Tutorial) {
            Add<TutorialBotSystems>(services);
        } else {
            Add<ClassicBotSystems>(services);
        }
        Add<BotEmoteSystems>(services);
    }

    Add<RoundSystems>(services);
    if (mode == GameMode::SpecialGifts) Add<SpecialGiftSystems>(services);

    Add<ShuffleSystems>(services);
    Add<GravitySystems>(services);
    Add<ToolSystems>(services);
    Add<BoosterSystems>(services);
    Add<MatchSystems>(services);

    Add<BoosterChargeSystems>(services);
    if (mode == GameMode::Tutorial) Add<TutorialScoreSystems>(services);
    Add<ScoreSystems>(services);

    // Stands behind the rules, so that a snapshot is made or checked on what this tick has done.
    if (services.IsServer) {
        Add<SnapshotCreationSystems>(services);
    } else {
        Add<SnapshotCheckSystems>(services);
        Add<SyncSystems>(services);
    }
    // Stays last: the systems above may still read entities that were marked for disposal in this
    // tick, and this one destroys them.
    Add<TickEndSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
