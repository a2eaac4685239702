#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/player/player_model.h"

namespace Game::Mock {

/// Makes up the players and the terms of a match that no server sets up. A player without a name is called by the id.
class IMockDataService : public IService {
public:
    /// Throws without a signed-in user.
    virtual PlayerModel GetMockLocalPlayer(const std::string& name) = 0;
    /// A bot with the all-zero id. A name that is not empty is remembered as the last one given.
    virtual PlayerModel GetMockRivalPlayer(const std::string& name, bool useLastGivenName) = 0;

    virtual GameDefinitionModel GetSinglePlayerGameDefinition(GameMode gameMode) = 0;
    virtual GameDefinitionModel GetTutorialGameDefinition(std::optional<std::string> rule) = 0;
};

} // namespace Game::Mock
