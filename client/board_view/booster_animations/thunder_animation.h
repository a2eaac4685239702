/*
 * Connects the activation of the thunder booster to its animation, by a mediator that is bound to
 * BoosterType::Thunder and hands the call to a view controller.
 */
#pragma once

#include "client/board_view/booster_animations/booster_animation_mediator.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/ui/image.h"

namespace Game::Gameplay {

/// The sky darkens, and the thundercloud gathers itself over the board.
class ThunderUiAnimationViewController final : public Component {
public:
    void Play();

private:
    RECORD(ThunderUiAnimationViewController, Component);
    FIELD(Handle<Skeleton>, _skeletonGraphic);
    FIELD(Handle<Image>, _background);
};

class ThunderUiAnimationMediator final : public BoosterAnimationMediator {
public:
    ThunderUiAnimationMediator() : BoosterAnimationMediator(BoosterType::Thunder) {}

private:
    // The controller is looked up on the mediator's own object, so a prefab must carry both.
    void Play(const BoosterActivatedEvent&) override { Object().Get<ThunderUiAnimationViewController>().Play(); }

    RECORD(ThunderUiAnimationMediator, BoosterAnimationMediator);
};

} // namespace Game::Gameplay
