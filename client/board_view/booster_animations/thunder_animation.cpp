/*
 * Fades the background in, plays the thunder figure and fades out again. With a clip of 1 second
 * the figure shows at 0.25 and hides at 1.5, and all ends at 1.75.
 */
#include "client/board_view/booster_animations/thunder_animation.h"

#include "client/board_view/booster_animations/figures.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float ThunderFadeDuration = 0.25f;

} // namespace

void ThunderUiAnimationViewController::Play() {
    Sequence(*this)
        .Append(TweenAlpha(_background, 1, ThunderFadeDuration))
        .AppendCallback([this] { ShowFigure(*_skeletonGraphic); })
        .AppendInterval(_skeletonGraphic->LastClip().Duration() + ThunderFadeDuration)
        .AppendCallback([this] { HideFigure(*_skeletonGraphic); })
        .Append(TweenAlpha(_background, 0, ThunderFadeDuration));
}

} // namespace Game::Gameplay
