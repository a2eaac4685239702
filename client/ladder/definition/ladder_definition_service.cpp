/*
 * Keeps the checkpoints and finds the last studio within reach of a trophy count.
 */
#include "client/ladder/definition/ladder_definition_service.h"

namespace Game::Ladder {

void LadderDefinitionService::SetLadderDefinitionData(LadderDefinitionModel definition) {
    _checkpoints = std::move(definition.Checkpoints).value_or(std::vector<LadderCheckpointDefinitionModel>());
}

int LadderDefinitionService::GetFirstStudioIdBelowGivenTrophy(int trophy) const {
    int id = NoStudio;
    for (const auto& checkpoint : _checkpoints) {
        // Relies on the rising order: with studios at 0, 100 and 300 trophies, 100 gives the
        // second.
        if (checkpoint.CheckpointType == LadderCheckpointType::Studio && checkpoint.Trophy <= trophy)
            id = checkpoint.Id;
    }
    return id;
}

} // namespace Game::Ladder
