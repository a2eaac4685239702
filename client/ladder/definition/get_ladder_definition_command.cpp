/*
 * Gives the definition service the stored ladder if that is current and converts in full, and
 * otherwise asks the server, whose complete reply is stored for later boots.
 */
#include "client/ladder/definition/get_ladder_definition_command.h"

#include "client/ladder/definition/get_ladder_definition_call.h"
#include "client/ladder/definition/i_ladder_definition_service.h"
#include "client/net/rest/definition_cache.h"
#include "platform/engine/engine.h"

namespace Game::Ladder {

Task GetLadderDefinitionCommand::Run(Payload) {
    auto& definitions = GetService<ILadderDefinitionService>();
    const DefinitionCache cache(
        *this, {"LadderDefinitionKey", "LadderDefinitionVersionKey", &DataVersionModel::LadderDataVersion});
    // The stored copy goes through the same conversion as a reply; without checkpoints it sets
    // ConversionError, which leads on to the server.
    const LadderDefinitionResponseReceivedEvent stored(cache.ReadIfCurrent<ResponseModel<LadderDefinitionModel>>());
    if (!stored.ConversionError) co_return definitions.SetLadderDefinitionData(stored.Data);

    const auto answer = co_await Ask(*this, GetLadderDefinitionCall());
    if (const NetworkError* failure = answer.Failure()) {
        LogError("GetLadderDefinitionCommand.OnGetLadderDefinitionResponseReceived: NetworkError");
        co_return LogError(failure->ToString());
    }
    if (!answer) co_return LogError(answer.RequestError());

    const LadderDefinitionResponseReceivedEvent& received = *answer.Event();
    // Set even if incomplete, so the checkpoints before a malformed one can be used.
    definitions.SetLadderDefinitionData(received.Data);
    // Stored under the current version, half a ladder would never be fetched again.
    if (received.ConversionError) co_return GetEngine().Log().Error(*received.ConversionError);
    // The reply is stored as received, not as Data, since reading it converts it again.
    cache.Store(received.Response.value());
}

} // namespace Game::Ladder
