/*
 * Plays the unlocking of a booster by an animator trigger and a particle object together.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Tutorial {

/// The flash in which a booster's lock goes.
class BoosterBarUnlockViewController final : public Component {
public:
    void PlayUnlockAnimation() {
        // The animator must sit on this same object and have a trigger of exactly this name.
        Object().Get<Animator>().SetTrigger("Unlock");
        _unlockParticle->SetActive(true);
    }

private:
    RECORD(BoosterBarUnlockViewController, Component);
    FIELD(Handle<SceneObject>, _unlockParticle);
};

} // namespace Game::Tutorial
