#pragma once

#include <optional>
#include <string>

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/ladder/ladder_definition_model.h"

namespace Game::Ladder {

struct LadderDefinitionResponseReceivedEvent {
    explicit LadderDefinitionResponseReceivedEvent(Reply<LadderDefinitionModel> reply);

    /// As it was received.
    Reply<LadderDefinitionModel> Response;
    /// The checkpoints with their rewards as typed models, up to the first that has a malformed one.
    LadderDefinitionModel Data;
    /// Why `Data` is not the whole ladder.
    std::optional<std::string> ConversionError;
};

inline auto GetLadderDefinitionCall() {
    return CallWithEventHandle(Get("/api/app/ladder/ladder-definitions"),
                               EventNames::GetLadderDefinitionResponseReceived,
                               &LadderDefinitionResponseReceivedEvent::Response, OnError::FireTheSameEvent);
}

} // namespace Game::Ladder
