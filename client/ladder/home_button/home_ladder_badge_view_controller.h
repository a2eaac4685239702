#pragma once

#include "client/app/game_namespace.h"
#include "client/ladder/reward_picture.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Ladder {

/// A reward that stands up above the home screen's ladder button, and bobs there.
class HomeLadderBadgeViewController final : public Component {
public:
    /// Shows it and begins its animation afresh. Without a reward it has the picture that it was drawn with.
    void Initialize(const std::optional<RewardPicture>& reward);
    void Hide();
    void SetHorizontalPosition(float x);

private:
    void OnLoaded() override;

    void StandUpAnimation();
    void IdleAnimation();
    void SitDownAnimation();

    RECORD(HomeLadderBadgeViewController, Component);
    FIELD(Handle<Image>, _baseRewardIcon);
    FIELD(Handle<Image>, _boosterCardBackground);
    FIELD(Handle<Image>, _boosterCardIcon);
    /// Says what the reward is there for: "Claim" or "Next".
    FIELD(Handle<SceneObject>, _label);
    /// It bobs once and then shrinks away, rather than for ever.
    FIELD(bool, _sitsDown);

    Handle<Image> _rewardPart;
    float _yAxisPosition = 0;
    Tween _animation;
};

} // namespace Game::Ladder
