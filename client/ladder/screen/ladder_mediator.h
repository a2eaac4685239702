/*
 * Declares the mediator that owns the ladder's elements while the scene is open. The scene
 * supplies the templates, the container and the helpers for scrolling and the loading bar; the
 * lists hold what the last build made of them. The reset and the build work as a pair: one empties
 * the lists and the other fills them, so nothing else should add to them.
 */
#pragma once

#include <vector>

#include "client/framework/screen/single_scene_mediator.h"
#include "client/ladder/elements/ladder_checkpoint_mediator.h"
#include "client/ladder/elements/ladder_master_rank_mediator.h"
#include "client/ladder/elements/ladder_studio_mediator.h"
#include "client/ladder/screen/ladder_loading_bar_mediator.h"
#include "client/ladder/screen/ladder_scroll_view_controller.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/ui/layout/layout_group.h"
#include "platform/engine/ui/layout/size_fitter.h"

namespace Game::Ladder {

using CheckpointElements = std::vector<Handle<LadderCheckpointMediator>>;
using StudioElements = std::vector<Handle<LadderStudioMediator>>;

/// Builds the ladder from its definition and the user's data: when it appears, and again on "ResetLadderScene".
class LadderMediator final : public SingleSceneMediator {
public:
    /// After each build, once the elements have their places. Both lists go from the bottom upwards.
    Signal<const CheckpointElements&, const StudioElements&> LaidOut;

private:
    void Initialize() override;
    void WillAppear(const SceneData& data, const Payload& param) override;
    void WillDisappear(bool willDestroy) override;

    void OnBackButtonClicked();
    // Resets the ladder only if an element still offers a reward that has been claimed.
    void CatchUpWithLateClaim();
    void ResetLadder();
    // Spreads over several frames, so a reset can come in the middle of it.
    Task Build();

    void AddDefaultStudio();
    void AddStudio(const LadderCheckpointDefinitionModel& checkpoint);
    void AddMasterRank(const LadderCheckpointDefinitionModel& checkpoint);
    void AddCheckpoint(const LadderCheckpointDefinitionModel& checkpoint);
    SceneObject& AddSection(const Template& section);

    StudioState StateOfStudio(const LadderCheckpointDefinitionModel& studio) const;
    CheckpointState StateOfCheckpoint(int id) const;
    // Null if no studio fits; the caller has to test for it.
    LadderStudioMediator* FindStudioOf(int trophy) const;

    const std::vector<LadderCheckpointDefinitionModel>& Definitions() const;
    int Rank() const;
    int ScrollTarget() const;
    LadderTrack MeasureTrack() const;
    void SetLayoutEnabled(bool isEnabled);

    RECORD(LadderMediator, SingleSceneMediator);
    FIELD(Handle<Button>, _backButton);
    FIELD(Template, _checkpointTemplate);
    FIELD(Template, _studioTemplate);
    FIELD(Template, _masterRankTemplate);
    FIELD(Handle<SceneObject>, _contents);
    /// Studios and master ranks go in below it.
    FIELD(Handle<SceneObject>, _topPadding);
    // Part of the scene, so it outlives each reset and only gets its definition and state again.
    FIELD(Handle<LadderStudioMediator>, _defaultStudio);
    FIELD(Handle<SizeFitter>, _contentSizeFitter);
    FIELD(Handle<LayoutGroup>, _verticalLayoutGroup);
    FIELD(Handle<LadderScrollViewController>, _scrollViewController);
    FIELD(Handle<LadderLoadingBarMediator>, _loadingBarMediator);

    // Starts with _defaultStudio, followed by the studios in the order of the definitions.
    StudioElements _ladderStudioMediators;
    CheckpointElements _ladderCheckpointMediators;
    std::vector<Handle<LadderMasterRankMediator>> _ladderMasterRankMediators;
    // Kept so that ResetLadder can stop a build that has not finished.
    Task _build;
};

} // namespace Game::Ladder
