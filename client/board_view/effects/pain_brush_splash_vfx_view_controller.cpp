/*
 * Plays one throw of paint as a sequence: Load puts the blob at its starting point, it shrinks
 * while it flies to the target, Splash swaps it for skeletons and particles, and Dry removes them
 * after a pause. Load sets again what the later steps change, so the object can be played more
 * than once.
 */
#include "client/board_view/effects/pain_brush_splash_vfx_view_controller.h"

#include "client/board_view/geometry/position_helper.h"
#include "platform/engine/tween/object_tweens.h"
#include "platform/engine/tween/sequence.h"

namespace Game::Gameplay {
namespace {

constexpr int StartRow = -2;
constexpr float WetSeconds = 1;

} // namespace

void PainBrushSplashVfxViewController::OnParticleViewInitialized() {
    const Vector2 target = GetEntity().position().Value;
    // The list begins with colour number 1, so colour 3 is element 2.
    const Color paint = _pieceColors.at(ToNumber(GetEntity().color().PieceColor) - 1);

    // Loading waits for the first tick, by when the shine has its place in the order of drawing.
    Sequence(*this)
        .AppendCallback([this, target, paint] { Load(target, paint); })
        .Append(TweenScale(*this, _scaleDownSize, _scaleDownDuration).Ease(Ease::InCubic))
        .Join(TweenPosition(*this, target, _scaleDownDuration).Ease(Ease::OutCubic))
        .AppendCallback([this] { Splash(); })
        .AppendInterval(WetSeconds)
        .AppendCallback([this] { Dry(); });
}

void PainBrushSplashVfxViewController::Load(Vector2 target, Color paint) {
    // The blob starts in the target's column, outside the board. Only Y is taken from the
    // converted cell, so its column 0 has no effect.
    Object().SetWorldPosition({target.X, PositionHelper::GetPositionForPieceIndex(GetEngine(), {0, StartRow}).Y});
    Object().SetLocalScale(_defaultScale);

    // Keeps the blob directly beneath its shine.
    _mainSpriteRenderer->SetOrder(_shineSpriteRenderer->Order() - 1);
    _mainSpriteRenderer->SetColor(paint);
    _shineSpriteRenderer->SetColor(Color::White());
    _skeletonAnimations.at(0)->SetColor(paint);
    // Scale 0 hides the skeletons until Splash gives them their size.
    for (const auto& skeleton : _skeletonAnimations) skeleton->Object().SetLocalScale(0);
    for (const auto& particles : _particleSystems) {
        particles->SetStartColor(paint);
        particles->Object().SetActive(false);
    }
}

void PainBrushSplashVfxViewController::Splash() {
    for (const auto& skeleton : _skeletonAnimations) {
        skeleton->Object().SetLocalScale(_defaultSkeletonSize);
        skeleton->Queue(skeleton->LastClip().Name());
    }
    for (const auto& particles : _particleSystems) particles->Object().SetActive(true);
    // The sprites are made transparent and not switched off, so Load only has to set their
    // colours.
    _mainSpriteRenderer->SetColor(Color::Clear());
    _shineSpriteRenderer->SetColor(Color::Clear());
}

void PainBrushSplashVfxViewController::Dry() {
    for (const auto& particles : _particleSystems) particles->Object().SetActive(false);
    TweenScale(*this, 0, _scaleDownDuration / 2);
}

} // namespace Game::Gameplay
