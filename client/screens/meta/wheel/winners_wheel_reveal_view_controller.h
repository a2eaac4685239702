#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"

namespace Game::Screens {

/// Lifts the won reward out of the wheel, and holds it up.
class WinnersWheelRevealViewController final : public Component {
public:
    /// Without a reward, the wheel still gives way to the button.
    void RevealReward(Handle<SceneObject> reward, Handle<CanvasGroup> wheel, Handle<CanvasGroup> claimButton);

private:
    void AddLift(const Sequence& reveal, SceneObject& reward);

    RECORD(WinnersWheelRevealViewController, Component);
    /// Switched on as the reward takes the stage.
    FIELD(Handle<SceneObject>, _celebration);
    FIELD(float, _initialWaitDuration, 1);
    FIELD(float, _firstScaleUpMultiplier, 2);
    FIELD(float, _firstScaleUpDuration, 0.5f);
    FIELD(float, _secondScaleUpMultiplier, 4);
    FIELD(float, _secondScaleUpDuration, 1);
    FIELD(Vector2, _secondScaleUpPosition);
    FIELD(float, _wheelFadeDuration, 0.5f);
};

} // namespace Game::Screens
