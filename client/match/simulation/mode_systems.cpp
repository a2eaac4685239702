/*
 * Puts together the features that make up a step of the board, in the order in which they run.
 * Messages come in at the head, the features in the middle react to them, and disposal stands near
 * the end. Most features are there in every mode. Bullseye, SpecialGifts and Tutorial add their
 * own, and Tutorial also changes the place of the board events.
 */
#include "client/match/simulation/mode_systems.h"

#include "client/board_view/boosters/booster_affects_system.h"
#include "client/board_view/boosters/booster_systems.h"
#include "client/board_view/bounce/bounce_wave_systems.h"
#include "client/board_view/bullseye/bullseye_indicator_systems.h"
#include "client/board_view/effects/vfx_systems.h"
#include "client/board_view/game_end/game_end_spiral_systems.h"
#include "client/board_view/gifts/special_gift_systems.h"
#include "client/board_view/gravity/gravity_systems.h"
#include "client/board_view/grid/grid_systems.h"
#include "client/board_view/matches/match_systems.h"
#include "client/board_view/pieces/initial_piece_systems.h"
#include "client/board_view/players/player_systems.h"
#include "client/board_view/score/score_systems.h"
#include "client/board_view/shuffle/shuffle_systems.h"
#include "client/board_view/sync/sync_systems.h"
#include "client/board_view/views/view_systems.h"
#include "client/game_state/contexts.h"
#include "client/match/board_events/board_event_pause_systems.h"
#include "client/match/board_events/board_event_systems.h"
#include "client/match/delayed_events/delayed_event_systems.h"
#include "client/match/disposal/disposal_systems.h"
#include "client/match/game/game_systems.h"
#include "client/match/messages/message_systems.h"
#include "client/match/statistics/counter_systems.h"
#include "client/match/statistics/game_report_systems.h"
#include "client/match/switching/switch_systems.h"
#include "client/match/time/time_systems.h"
#include "client/match/tools/tool_systems.h"
#include "client/match/touches/touch_systems.h"
#include "client/match/turns/interaction_systems.h"
#include "client/match/turns/turn_systems.h"
#include "client/tutorial/match/tutorial_pre_match_systems.h"
#include "client/tutorial/match/tutorial_systems.h"
#include "shared/state/game/game_definition_model.h"

namespace Game::Gameplay {

// A feature sees what those above it did in this step, and what those below it did in the previous one.
ModeSystems::ModeSystems(const VisualServices& services) {
    const GameMode mode = services.GameDefinition.GameMode;
    // Checked before anything is added, because the conditions below would take an unknown mode
    // for one without extras.
    if (!IsDefined(mode)) throw std::out_of_range(fmt::format("There is no game mode {}.", mode));

    // Incoming messages become entities here and are already marked for disposal, so a feature
    // that reacts to them belongs between this line and DisposalSystems.
    Add<MessageSystems>(services);
    Add<TimeSystems>(services);

    Add<TouchListeningSystems>(services);

    Add<GridSystems>(services);
    Add<PlayerSystems>(services);

    Add<GameSystems>(services);

    if (mode == GameMode::Bullseye) Add<BullseyeIndicatorSystems>(services);

    Add<PoolSystems>(services);
    Add<ShuffleSystems>(services);
    Add<InitialPieceSystems>(services);
    Add<GameEndSpiralSystems>(services);

    Add<CountContainerSystems>(services);
    Add<SwitchSystems>(services);
    Add<SwitchAnalyticsSystems>(services);
    Add<ToolSystems>(services);

    Add<BoosterSystems>(services);
    Add<BoosterAffectsSystem>(services);

    // Placed above the matches, so what it does is seen by them in the same step.
    if (mode == GameMode::Tutorial) Add<TutorialPreMatchSystems>(services);

    Add<MatchSystems>(services);

    Add<InteractionSystems>(services);

    Add<GravitySystems>(services);

    Add<VfxSystems>(services);

    // Placed here, it sees what matches, gravity and effects did in this step, while scores and
    // turns come after it.
    if (mode == GameMode::Tutorial) Add<TutorialSystems>(services);

    Add<ScoreSystems>(services);
    Add<ViewLoadingSystems>(services);

    // Below the scores, so turns see the points of this step and not those of the previous one.
    Add<TurnSystems>(services);

    if (mode == GameMode::SpecialGifts) Add<SpecialGiftSystems>(services);

    Add<BounceWaveSystems>(services);

    // In the tutorial, the board events run before SyncSystems, with their pause just ahead of
    // them, so a pause set in this step can already hold them.
    if (mode == GameMode::Tutorial) {
        Add<BoardEventPauseSystems>(services);
        Add<BoardEventSystems>(services);
    }

    Add<SyncSystems>(services);

    // The counterpart of the tutorial's branch above: each mode gets BoardEventSystems exactly
    // once, and outside the tutorial they see what SyncSystems did in this step.
    if (mode != GameMode::Tutorial) Add<BoardEventSystems>(services);
    // Below GameSystems, so a delayed "EndGame" created there is seen in the same step.
    Add<DelayedEventSystems>(services);

    Add<TouchDisposalSystems>(services);

    // Moving this up would take marked entities, such as the incoming messages, away from the
    // features that then came after it.
    Add<DisposalSystems>(services);
    Add<GameEventSystems>(services.Contexts.game);

    // Comes after disposal, so it should not count on entities that were marked in this step.
    Add<GameReportSystems>(services);
}

} // namespace Game::Gameplay
