#pragma once

#include <vector>

#include "client/board_view/effects/vfx_view_controller.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/particles/particles.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Game::Gameplay {

/// A blob of paint that is thrown from below the board, and splashes over a piece.
class PainBrushSplashVfxViewController final : public VfxViewController {
private:
    void OnParticleViewInitialized() override;
    void Load(Vector2 target, Color paint);
    void Splash();
    void Dry();

    RECORD(PainBrushSplashVfxViewController, VfxViewController);
    /// The first takes the paint's colour.
    FIELD(std::vector<Handle<Skeleton>>, _skeletonAnimations);
    /// In the order of `PieceColor`.
    FIELD(std::vector<Color>, _pieceColors);
    FIELD(std::vector<Handle<Particles>>, _particleSystems);
    FIELD(Handle<SpriteRenderer>, _mainSpriteRenderer);
    FIELD(Handle<SpriteRenderer>, _shineSpriteRenderer);
    /// The blob's scale when it is thrown and when it lands, and the seconds between.
    FIELD(float, _defaultScale);
    FIELD(float, _scaleDownSize);
    FIELD(float, _scaleDownDuration);
    FIELD(float, _defaultSkeletonSize, 2.25f);
};

} // namespace Game::Gameplay
