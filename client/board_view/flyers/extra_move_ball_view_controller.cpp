/*
 * Places the ball on the board and shows it at once, then starts a coroutine that looks up the
 * counter's free slot and flies the ball there. On arrival it lands and the mediator asks for the
 * sound. The entity is not retired here, because `VfxSystems` marks the entities of effects
 * itself.
 */
#include "client/board_view/flyers/extra_move_ball_view_controller.h"

#include "client/board_view/flyers/flyer_mediators.h"
#include "client/game_state/contexts.h"
#include "client/match/simulation/effect_targets.h"
#include "client/match/turns/turn_queries.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Gameplay {
namespace {

/// By then the counter has heard of the new move, and knows its slot.
constexpr int FramesUntilCounted = 2;

} // namespace

void ExtraMoveBallViewController::InitializeView(Contexts& contexts, GameEntity entity) {
    FlyerViewController::InitializeView(contexts, entity);
    if (!entity.hasCreatedBy()) return Disappear();

    Object().SetWorldPosition(entity.position().Value);
    Dress(entity.createdBy().IsCreatedByMyPlayer);
    TakeOff();

    // The counter follows whose turn it is now, while the ball's look follows `CreatedBy`, which
    // was recorded with the request.
    const std::string_view tag = IsMyTurn(contexts.game) ? "PlayerMoveContainer" : "RivalMoveContainer";
    Fly(GetEngine().Scenes().GetWithTag(tag).Get<IMoveCountView>());
}

Task ExtraMoveBallViewController::Fly(Handle<IMoveCountView> counter) {
    co_await Frames(FramesUntilCounted);
    // Tested after the wait, right before the counter is used. Without a counter the ball stays
    // where it is.
    if (!counter) co_return;

    TweenPosition(*this, counter->GetAvailableMoveSlot().WorldPosition(), Timings().ExtraMoveBallFlyDuration)
        .Ease(Ease::InBack)
        .Delay(Timings().ExtraMoveBallWaitDuration)
        .OnComplete([this] {
            Land();
            Object().Get<ExtraMoveBallMediator>().OnExtraMoveArrived();
        });
}

} // namespace Game::Gameplay
