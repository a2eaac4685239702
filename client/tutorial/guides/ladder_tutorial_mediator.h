#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/ladder/screen/ladder_mediator.h"

namespace Game::Tutorial {

/// Leads a newcomer to the ladder's first reward, and then out again.
class LadderTutorialMediator final : public BaseMediator {
public:
    void CheckForTutorial(const Ladder::CheckpointElements& checkpoints, const Ladder::StudioElements& studios);

private:
    void OnCreate() override;

    void ForceFirstReward(Ladder::LadderCheckpointMediator& checkpoint, Ladder::LadderStudioMediator& studio);
    void OnFirstRewardClaimed();
    void CompleteFirstReward();
    void PointAtCloseButton();
    void SetStudioLayoutEnabled(bool isEnabled);
    Vector2 ShareOfScreen(float widthRatio, float heightRatio) const;

    RECORD(LadderTutorialMediator, BaseMediator);
    FIELD(Handle<Ladder::LadderMediator>, _ladder);
    FIELD(Handle<Button>, _ladderCloseButton);
    FIELD(Handle<LayoutGroup>, _mainVerticalLayoutGroup);
    FIELD(Handle<SizeFitter>, _mainContentSizeFitter);
    /// The finger's offsets from its targets, as fractions of the screen.
    FIELD(float, _firstRewardClaimRewardWidthRatio, 0.43f);
    FIELD(float, _firstRewardClaimRewardHeightRatio, -0.1f);
    FIELD(float, _ladderBackButtonWidthRatio, 0.1f);
    FIELD(float, _ladderBackButtonHeightRatio, 0.15f);

    Handle<SceneObject> _firstStudio;
};

} // namespace Game::Tutorial
