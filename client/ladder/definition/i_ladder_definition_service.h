#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/ladder/ladder_definition_model.h"

namespace Game::Ladder {

/// Holds the ladder as the server defines it. Until the boot has got one, the ladder has no checkpoints.
class ILadderDefinitionService : public IService {
public:
    static constexpr int NoStudio = -1;

    virtual void SetLadderDefinitionData(LadderDefinitionModel definition) = 0;

    /// The checkpoint's id, not the studio's, of the last studio that these trophies reach; or `NoStudio`.
    virtual int GetFirstStudioIdBelowGivenTrophy(int trophy) const = 0;

    /// By rising trophies.
    virtual const std::vector<LadderCheckpointDefinitionModel>& GetAllCheckpointDefinitions() const = 0;
};

} // namespace Game::Ladder
