/*
 * Asks the server for the event definitions, stores them in the cache and hands them to the
 * definition service. A call without data is logged and ends the task before either is touched.
 */
#include "client/net/progressive_events/get_progressive_event_definition_command.h"

#include "client/net/progressive_events/i_progress_event_definition_service.h"
#include "client/net/progressive_events/progressive_event_calls.h"
#include "client/net/rest/definition_cache.h"
#include "platform/engine/engine.h"

namespace Game::ProgressiveEvents {

Task GetProgressiveEventDefinitionCommand::Run(Payload) {
    const auto answer = co_await Ask(*this, GetProgressiveEventDefinitionsCall());
    // With no network error to describe, a reply did come, and its own messages are logged
    // instead.
    if (!answer) co_return LogError(answer.Failure() ? answer.Failure()->ToString() : answer.RequestError());

    const auto& event = *answer.Event();
    // Not a reason to stop: the events converted before the malformed reward are still stored and
    // published.
    if (event.ConversionError) GetEngine().Log().Error(*event.ConversionError);
    DefinitionCache(*this, {"ProgressiveEventsDefinitionKey", "ProgressiveEventsDefinitionVersionKey",
                            &DataVersionModel::LadderDataVersion})
        .Store(event.Data);
    GetService<IProgressEventDefinitionService>().SetProgressiveEventDefinitions(event.Data);
}

} // namespace Game::ProgressiveEvents
