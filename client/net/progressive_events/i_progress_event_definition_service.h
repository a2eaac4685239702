#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/progressive_events/progressive_event_model.h"

namespace Game::ProgressiveEvents {

/// The server's events, with their rewards as typed models. There are none if the boot could not load them.
class IProgressEventDefinitionService : public IService {
public:
    virtual std::vector<ProgressiveEventModel> ProgressiveEventDefinitions() const = 0;
    virtual void SetProgressiveEventDefinitions(std::vector<ProgressiveEventModel> definitions) = 0;
};

} // namespace Game::ProgressiveEvents
