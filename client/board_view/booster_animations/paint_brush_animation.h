#pragma once

#include <string>
#include <vector>

#include "client/board_view/booster_animations/booster_animation_mediator.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/ui/image.h"

namespace Game::Gameplay {

/// The brush sweeps a stroke of the new colour over the screen.
class PaintBrushUiAnimationMediator final : public BoosterAnimationMediator {
public:
    PaintBrushUiAnimationMediator() : BoosterAnimationMediator(BoosterType::PaintBrush) {}

    void ActivateAnimation(std::optional<PieceColor> color);

private:
    void Play(const BoosterActivatedEvent& activation) override { ActivateAnimation(activation.PieceColor); }
    /// With development keys on, the space bar plays it.
    void OnFrame() override;

    RECORD(PaintBrushUiAnimationMediator, BoosterAnimationMediator);
    FIELD(std::string, _baseSkin, "skin-base");
    /// The first is for no colour; the others follow `PieceColor`.
    FIELD(std::vector<std::string>, _brushSkins);
    FIELD(Handle<Skeleton>, _skeletonAnimation);
    FIELD(Handle<Image>, _background);
};

} // namespace Game::Gameplay
