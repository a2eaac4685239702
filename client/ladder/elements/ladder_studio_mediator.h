#pragma once

#include "client/ladder/elements/ladder_element_mediator.h"
#include "client/ladder/elements/ladder_studio_view_controller.h"

namespace Game::Ladder {

/// A stage of the ladder, whose checkpoints are its children. Its first reward must name a studio.
class LadderStudioMediator final : public LadderElementMediator {
public:
    void SetState(StudioState state) { _state = state; }
    void InitializeViewController() override;

    int StudioId() const { return _studioId; }

private:
    void CelebrateOnce();

    RECORD(LadderStudioMediator, LadderElementMediator);
    FIELD(Handle<LadderStudioViewController>, _ladderStudioViewController);

    StudioState _state = StudioState::None;
    int _studioId = 0;
};

} // namespace Game::Ladder
