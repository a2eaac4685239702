#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "shared/state/ladder/ladder_definition_model.h"

namespace Game::Ladder {

/// One checkpoint's place on the ladder. It is given its checkpoint, then its state, and is then initialised.
class LadderElementMediator : public BaseMediator {
public:
    const LadderCheckpointDefinitionModel& Definition() const { return _ladderCheckpointDefinitionModel; }
    void SetCheckpointDefinition(LadderCheckpointDefinitionModel checkpoint) {
        _ladderCheckpointDefinitionModel = std::move(checkpoint);
    }

    virtual void InitializeViewController() = 0;

private:
    RECORD(LadderElementMediator, BaseMediator);

    LadderCheckpointDefinitionModel _ladderCheckpointDefinitionModel;
};

} // namespace Game::Ladder
