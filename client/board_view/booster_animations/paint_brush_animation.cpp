/*
 * Dresses the brush in the skin of the chosen colour, then plays it between a fade-in and a
 * fade-out of the background.
 */
#include "client/board_view/booster_animations/paint_brush_animation.h"

#include "client/board_view/booster_animations/figures.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float BrushFadeDuration = 0.15f;
constexpr float FadeInAmount = 0.9f;

} // namespace

void PaintBrushUiAnimationMediator::ActivateAnimation(std::optional<PieceColor> color) {
    // No colour takes the first skin. A list too short for the colour makes at() throw before
    // anything is shown.
    _skeletonAnimation->SetSkins({_baseSkin, _brushSkins.at(color ? ToNumber(*color) : 0)});
    // If the last clip lasts 1 second, the brush shows at 0.15, hides at 1.3, and the background
    // is gone at 1.45.
    Sequence(*this)
        .Append(TweenAlpha(_background, FadeInAmount, BrushFadeDuration))
        .AppendCallback([this] { ShowFigure(*_skeletonAnimation, "Paint_Bucket_Animation"); })
        .AppendInterval(_skeletonAnimation->LastClip().Duration() + BrushFadeDuration)
        .AppendCallback([this] { HideFigure(*_skeletonAnimation); })
        .Append(TweenAlpha(_background, 0, BrushFadeDuration));
}

void PaintBrushUiAnimationMediator::OnFrame() {
    if (GetEngine().IsDebug() && GetEngine().Use<Input>().WasPressed(Key::Space)) ActivateAnimation(PieceColor::Green);
}

} // namespace Game::Gameplay
