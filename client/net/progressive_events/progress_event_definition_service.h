/*
 * Holds the event definitions in memory, replacing the whole list at each set.
 */
#pragma once

#include <utility>

#include "client/framework/locator/base_service.h"
#include "client/net/progressive_events/i_progress_event_definition_service.h"

namespace Game::ProgressiveEvents {

class ProgressEventDefinitionService final : public BaseService, public IProgressEventDefinitionService {
public:
    // Returns a copy, so a caller may change its list freely, and a later set does not reach lists
    // already handed out.
    std::vector<ProgressiveEventModel> ProgressiveEventDefinitions() const override { return _definitions; }
    void SetProgressiveEventDefinitions(std::vector<ProgressiveEventModel> definitions) override {
        _definitions = std::move(definitions);
    }

private:
    std::vector<ProgressiveEventModel> _definitions;
};

} // namespace Game::ProgressiveEvents
