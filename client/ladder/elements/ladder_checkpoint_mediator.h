#pragma once

#include "client/ladder/elements/ladder_checkpoint_view_controller.h"
#include "client/ladder/elements/ladder_element_mediator.h"
#include "platform/engine/task/task.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Ladder {

/// A reward to claim, or a feature that reveals itself the first time it is seen unlocked.
class LadderCheckpointMediator final : public LadderElementMediator {
public:
    void SetState(CheckpointState state) {
        _state = state;
        _hasClaimed = false;
    }
    void InitializeViewController() override;
    void SetStyle(int studioId) { _ladderCheckpointViewController->SetStyle(studioId); }

    /// Its claim button is shown.
    bool IsClaimable() const;
    Button& GetClaimButton() const { return *_claimButton; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnClaimButtonClicked();
    Task RevealFeatureOnce(FeatureType feature);
    void OpenObjectRevealPopup();

    RECORD(LadderCheckpointMediator, LadderElementMediator);
    FIELD(Handle<LadderCheckpointViewController>, _ladderCheckpointViewController);
    FIELD(Handle<Button>, _claimButton);

    CheckpointState _state = CheckpointState::Upcoming;
    /// Until the ladder is built again. The tutorial raises the element over the reveal, so its button can be tapped
    /// once more.
    bool _hasClaimed = false;
};

} // namespace Game::Ladder
