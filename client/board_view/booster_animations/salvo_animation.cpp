/*
 * Moves the rockets to the height of the targeted piece, shows them, and hides them once their
 * clip has run.
 */
#include "client/board_view/booster_animations/salvo_animation.h"

#include "client/board_view/booster_animations/figures.h"
#include "client/board_view/geometry/position_helper.h"
#include "platform/engine/tween/sequence.h"

namespace Game::Gameplay {

void SalvoUiAnimationMediator::Play(const BoosterActivatedEvent& activation) {
    SceneObject& lane = _skeletonGraphic->Object();
    // Without a target the default piece index decides the row. Only the height is taken from it;
    // the lane keeps its own X.
    const Vector2 target =
        PositionHelper::GetPositionForPieceIndex(GetEngine(), activation.Target.value_or(PieceIndex{}));
    lane.SetWorldPosition({lane.WorldPosition().X, target.Y});

    ShowFigure(*_skeletonGraphic);
    Sequence(*this).AppendInterval(_skeletonGraphic->LastClip().Duration()).AppendCallback([this] {
        HideFigure(*_skeletonGraphic);
    });
}

} // namespace Game::Gameplay
