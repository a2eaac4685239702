/*
 * Registers the match screen's components in one table: first the screen itself, then what shows
 * the state of play, then what appears over it for a while. The working panels come from
 * AddMatchPanelComponents, which fills the same table. A new component belongs in one of the two
 * lists, not in both.
 */
#include "client/screens/match/match_screen_components.h"

#include "client/screens/match/avatars/avatar_mediator.h"
#include "client/screens/match/banner/round_banner_mediator.h"
#include "client/screens/match/feedback/text_feedback_strategy_mediator.h"
#include "client/screens/match/match_panel_components.h"
#include "client/screens/match/moves/move_count_mediator.h"
#include "client/screens/match/rival_finger/rival_switch_finger_mediator.h"
#include "client/screens/match/rounds/round_bar_mediator.h"
#include "client/screens/match/score/scoreboard_mediator.h"
#include "client/screens/match/screen/game_mediator.h"
#include "client/screens/match/screen/game_start_animation_mediator.h"
#include "client/screens/match/spotlight/spotlight_mediator.h"
#include "client/screens/match/surrender/surrender_mediator.h"
#include "client/screens/match/timer/timer_mediator.h"

namespace Game::Screens {

void AddMatchScreenComponents(ComponentTable& components) {
    components.Add<GameMediator>();
    components.Add<GameStartAnimationMediator>();

    components.Add<AvatarMediator>();
    components.Add<AvatarViewController>();
    components.Add<SpotlightMediator>();
    components.Add<ScoreboardMediator>();
    components.Add<ScoreBoardViewController>();
    components.Add<RoundBarMediator>();
    components.Add<RoundBarViewController>();
    components.Add<RoundItemView>();
    components.Add<MoveCountMediator>();
    components.Add<MoveCountViewController>();
    // MoveCountViewController spawns its slots from a template and looks for this type on each
    // copy, so the slot is listed along with the row that makes it.
    components.Add<MoveSlotView>();
    components.Add<TimerMediator>();
    components.Add<TimerViewController>();

    components.Add<RoundBannerMediator>();
    components.Add<RoundBannerViewController>();
    components.Add<TextFeedbackStrategyMediator>();
    components.Add<RivalSwitchFingerMediator>();
    components.Add<RivalSwitchFingerViewController>();
    components.Add<SurrenderMediator>();

    // The caller's own table is passed on by reference, so one call to this function registers
    // both groups.
    AddMatchPanelComponents(components);
}

} // namespace Game::Screens
