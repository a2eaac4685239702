/*
 * Asks the server for the configuration data, hands its delays to the game definitions and stores
 * the whole answer.
 */
#include "client/net/config_data/set_config_data_command.h"

#include "client/match/definition/i_game_definition_service.h"
#include "client/net/config_data/config_data_api_call.h"
#include "client/net/rest/definition_cache.h"
#include "platform/engine/engine.h"

namespace Game::Network {

Task SetConfigDataCommand::Run(Payload) {
    const auto answer = co_await Ask(*this, ConfigDataApiCall());
    // Leaves both the definitions and the stored copy as they were.
    if (!answer) co_return GetEngine().Log().Error(answer.RequestError());

    GetService<Gameplay::IGameDefinitionService>().SetDelayDefinitions(answer.Data().DelayDefinitions);
    // Written but not read here: a stored copy does not spare the request.
    DefinitionCache(*this, {"ConfigDataKey", "ConfigDataVersionKey", &DataVersionModel::DelayDefinitionsVersion})
        .Store(answer.Data());
}

} // namespace Game::Network
