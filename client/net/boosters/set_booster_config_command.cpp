/*
 * Gives the booster service its list. A current stored copy ends the command without a request;
 * otherwise the server's answer goes to the service and then to the cache.
 */
#include "client/net/boosters/set_booster_config_command.h"

#include "client/net/boosters/booster_config_call.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/rest/definition_cache.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {

Task SetBoosterConfigCommand::Run(Payload) {
    auto& definitions = GetService<IBoosterDefinitionService>();
    const DefinitionCache cache(*this,
                                {"BoosterConfigKey", "BoosterVersionKey", &DataVersionModel::BoosterDataVersion});
    if (const auto stored = cache.ReadIfCurrent<std::vector<BoosterModel>>())
        co_return definitions.SetBoostersConfigData(*stored);

    const auto answer = co_await Ask(*this, BoosterConfigCall());
    // A failed request is only logged: the service keeps what it had, and the stored copy is not
    // overwritten.
    if (!answer) co_return GetEngine().Log().Error(answer.RequestError());
    definitions.SetBoostersConfigData(answer.Data());
    cache.Store(answer.Data());
}

} // namespace Game::Gameplay
