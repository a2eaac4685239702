#include "client/board_view/booster_animations/thunder_animation.h"

#include "client/board_view/booster_animations/figures.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float FadeDuration = 0.25f;

} // namespace

void ThunderUiAnimationViewController::Play() {
    Sequence(*this)
        .Append(TweenAlpha(_background, 1, FadeDuration))
        .AppendCallback([this] { ShowFigure(*_skeletonGraphic); })
        .AppendInterval(_skeletonGraphic->LastClip().Duration() + FadeDuration)
        .AppendCallback([this] { HideFigure(*_skeletonGraphic); })
        .Append(TweenAlpha(_background, 0, FadeDuration));
}

} // namespace Game::Gameplay
