/*
 * Runs Mr X's animation as one timed sequence, and lets each background meteor rise in a loop of
 * its own.
 */
#include "client/board_view/booster_animations/mrx_animation.h"

#include "client/board_view/booster_animations/figures.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Gameplay {
namespace {

constexpr float FadeDuration = 0.35f;

} // namespace

void MrxVfxUiViewController::Play() {
    // With a clip of 2 seconds the figures enter at 0.35, the meteors go at 2.525, the background
    // fades from 2.7, and the figures leave at 3.05.
    const float performance = _skeletonGraphic->LastClip().Duration();
    Sequence(*this)
        .Append(TweenAlpha(_background, 1, FadeDuration))
        .AppendCallback([this] { Enter(); })
        .AppendInterval(performance + FadeDuration)
        .Append(TweenAlpha(_background, 0, FadeDuration))
        .AppendCallback([this] { Leave(); })
        .InsertCallback(FadeDuration + performance + FadeDuration / 2, [this] { _meteorContainer->SetActive(false); });
}

void MrxVfxUiViewController::Enter() {
    ShowFigure(*_skeletonGraphic);
    ShowFigure(*_chalkSkeletonGraphic);
    _meteorContainer->SetActive(true);
}

void MrxVfxUiViewController::Leave() {
    HideFigure(*_skeletonGraphic);
    HideFigure(*_chalkSkeletonGraphic);
}

void MrxBgMeteorController::OnStart() {
    // The goal is counted from the meteor's own starting height, and the random delay keeps
    // several from rising in step.
    TweenPositionY(*this, Object().WorldPosition().Y + _moveYAmount, _moveDuration)
        .Delay(GetEngine().Random().Range(_delayMin, _delayMax))
        .LoopForever();
}

} // namespace Game::Gameplay
