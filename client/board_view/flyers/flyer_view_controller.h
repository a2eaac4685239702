#pragma once

#include <vector>

#include "client/app/data/vfx_variables.h"
#include "client/board_view/views/base_view_controller.h"
#include "platform/engine/particles/particle_emitter.h"
#include "platform/engine/particles/trail.h"
#include "platform/engine/tween/tween.h"

namespace Game::Gameplay {

/// The base of an effect that flies from the board to a target.
class FlyerViewController : public BaseViewController {
protected:
    /// The seconds for which a flyer stays after it has arrived, while its sparks die down.
    static constexpr float AfterglowSeconds = 1;

    const Containers::VfxVariables& Timings() const;
    bool IsDestroyedByRival(GameContext& context) const;

    /// Colours its sparks and its trail.
    void Tint(Color color) const;

    /// A flyer shows nothing while it waits, its body while it flies, and then its landing.
    void TakeOff() const;
    void Land() const;

    /// A flight to the entity's destination that swings out to one side or the other. It starts after the entity's
    /// delay.
    Tween FlyAlongCurve(float seconds);

    /// Marks the entity, if there still is one. The view goes back to its pool `viewDelay` after it.
    void Retire(float viewDelay) const;

private:
    void OnSpawn() override;

    RECORD(FlyerViewController, BaseViewController);
    FIELD(std::vector<Handle<ParticleEmitter>>, _particleSystems);
    FIELD(Handle<Trail>, _trail);
    FIELD(Handle<SceneObject>, _body);
    /// May be left out.
    FIELD(Handle<SceneObject>, _landing);
};

} // namespace Game::Gameplay
