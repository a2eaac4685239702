/*
 * After the base class has been initialised, writes one log line with the id, type and trophies of
 * each checkpoint definition, and changes nothing in them.
 */
#include "client/ladder/screen/ladder_screen_mediator.h"

#include "client/ladder/definition/i_ladder_definition_service.h"

namespace Game::Ladder {

void LadderScreenMediator::Initialize(const std::optional<SceneData>& data) {
    ScreenMediator::Initialize(data);
    for (const auto& checkpoint : GetService<ILadderDefinitionService>().GetAllCheckpointDefinitions()) {
        LogInfo(fmt::format("Ladder definition - id: {} - type: {} - trophy: {}", checkpoint.Id,
                            checkpoint.CheckpointType, checkpoint.Trophy));
    }
}

} // namespace Game::Ladder
