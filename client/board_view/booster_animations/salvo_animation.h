#pragma once

#include "client/board_view/booster_animations/booster_animation_mediator.h"
#include "platform/engine/animation/skeleton.h"

namespace Game::Gameplay {

/// Three rockets tear along the row at which the salvo was aimed.
class SalvoUiAnimationMediator final : public BoosterAnimationMediator {
public:
    SalvoUiAnimationMediator() : BoosterAnimationMediator(BoosterType::Salvo) {}

private:
    void Play(const BoosterActivatedEvent& activation) override;

    RECORD(SalvoUiAnimationMediator, BoosterAnimationMediator);
    /// Its object is moved to the row.
    FIELD(Handle<Skeleton>, _skeletonGraphic);
};

} // namespace Game::Gameplay
