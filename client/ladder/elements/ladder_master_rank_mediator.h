/*
 * Hands the trophy count of its checkpoint definition to the view, so the definition has to be set
 * before InitializeViewController is called.
 */
#pragma once

#include "client/ladder/elements/ladder_element_mediator.h"
#include "client/ladder/elements/ladder_master_rank_view_controller.h"

namespace Game::Ladder {

/// The summit of the ladder.
class LadderMasterRankMediator final : public LadderElementMediator {
public:
    void InitializeViewController() override { _ladderMasterRankViewController->SetTrophy(Definition().Trophy); }

private:
    RECORD(LadderMasterRankMediator, LadderElementMediator);
    FIELD(Handle<LadderMasterRankViewController>, _ladderMasterRankViewController);
};

} // namespace Game::Ladder
