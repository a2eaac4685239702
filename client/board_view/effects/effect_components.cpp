/*
 * Registers the component classes of the board's effects, the flyers and the booster animations in
 * the table that the caller passes in. A new component of these kinds needs its header above and a
 * line of its own below.
 */
#include "client/board_view/effects/effect_components.h"

#include "client/board_view/booster_animations/mrx_animation.h"
#include "client/board_view/booster_animations/paint_brush_animation.h"
#include "client/board_view/booster_animations/salvo_animation.h"
#include "client/board_view/booster_animations/thunder_animation.h"
#include "client/board_view/booster_animations/user_booster_loader_mediator.h"
#include "client/board_view/effects/camera_shaker.h"
#include "client/board_view/effects/lightning_ray_vfx_view_controller.h"
#include "client/board_view/effects/pain_brush_splash_vfx_view_controller.h"
#include "client/board_view/effects/thunder_bolt_vfx_view_controller.h"
#include "client/board_view/flyers/booster_filler_vfx_view_controller.h"
#include "client/board_view/flyers/extra_move_ball_view_controller.h"
#include "client/board_view/flyers/flyable_propeller_controller.h"
#include "client/board_view/flyers/score_vfx_view_controller.h"

namespace Game::Gameplay {

void AddEffectComponents(ComponentTable& components) {
    components.Add<CameraShaker>();
    components.Add<LightningRayVfxViewController>();
    components.Add<PainBrushSplashVfxViewController>();
    components.Add<ThunderBoltVfxViewController>();
    // The base class has a line besides the classes derived from it, so it can be used as a
    // component in its own right.
    components.Add<VfxViewController>();

    // A flyer that is split into a mediator and a view controller needs both lines.
    components.Add<BoosterFillerVfxMediator>();
    components.Add<BoosterFillerVfxViewController>();
    components.Add<ExtraMoveBallMediator>();
    components.Add<ExtraMoveBallViewController>();
    components.Add<FlyablePropellerController>();
    components.Add<ScoreVfxMediator>();
    components.Add<ScoreVfxViewController>();

    components.Add<MrxBgMeteorController>();
    components.Add<MrxVfxUiAnimationMediator>();
    components.Add<MrxVfxUiViewController>();
    components.Add<PaintBrushUiAnimationMediator>();
    components.Add<SalvoUiAnimationMediator>();
    // This mediator fetches the view controller of the next line from its own object, so neither
    // is of use without the other.
    components.Add<ThunderUiAnimationMediator>();
    components.Add<ThunderUiAnimationViewController>();
    // Instantiates the boosters' effect templates when it starts.
    components.Add<UserBoosterLoaderMediator>();
}

} // namespace Game::Gameplay
