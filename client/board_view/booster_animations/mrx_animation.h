#pragma once

#include "client/board_view/booster_animations/booster_animation_mediator.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/ui/image.h"

namespace Game::Gameplay {

/// Mr X steps out of a shower of meteors, and chalks his cross over the board.
class MrxVfxUiViewController final : public Component {
public:
    void Play();

private:
    void Enter();
    void Leave();

    RECORD(MrxVfxUiViewController, Component);
    FIELD(Handle<Image>, _background);
    FIELD(Handle<Skeleton>, _skeletonGraphic);
    FIELD(Handle<Skeleton>, _chalkSkeletonGraphic);
    FIELD(Handle<SceneObject>, _meteorContainer);
};

class MrxVfxUiAnimationMediator final : public BoosterAnimationMediator {
public:
    MrxVfxUiAnimationMediator() : BoosterAnimationMediator(BoosterType::MrX) {}

private:
    void Play(const BoosterActivatedEvent&) override { Object().Get<MrxVfxUiViewController>().Play(); }

    RECORD(MrxVfxUiAnimationMediator, BoosterAnimationMediator);
};

/// Rises over and over, from a random first moment.
class MrxBgMeteorController final : public Component {
    void OnStart() override;

    RECORD(MrxBgMeteorController, Component);
    /// In board units.
    FIELD(float, _moveYAmount, 10);
    FIELD(float, _moveDuration, 2);
    FIELD(float, _delayMin, 0);
    FIELD(float, _delayMax, 1);
};

} // namespace Game::Gameplay
