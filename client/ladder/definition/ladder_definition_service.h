/*
 * Stores the checkpoints of the ladder definition in memory and serves them to readers by
 * reference.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/ladder/definition/i_ladder_definition_service.h"

namespace Game::Ladder {

class LadderDefinitionService final : public BaseService, public ILadderDefinitionService {
public:
    void SetLadderDefinitionData(LadderDefinitionModel definition) override;
    int GetFirstStudioIdBelowGivenTrophy(int trophy) const override;
    // After the next SetLadderDefinitionData the reference shows the new list, and references to
    // its old elements are invalid.
    const std::vector<LadderCheckpointDefinitionModel>& GetAllCheckpointDefinitions() const override {
        return _checkpoints;
    }

private:
    std::vector<LadderCheckpointDefinitionModel> _checkpoints;
};

} // namespace Game::Ladder
