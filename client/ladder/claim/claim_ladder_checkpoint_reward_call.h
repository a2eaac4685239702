#pragma once

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/ladder/ladder_reward_claim_dto.h"

namespace Game::Ladder {

struct LadderCheckpointRewardClaimedEvent {
    Reply<LadderRewardClaimDto> Response;
};

inline auto ClaimLadderCheckpointRewardCall(int checkpointId) {
    return CallWithEventHandle(Post("/api/app/ladder/claim", LadderRewardClaimDto{.CheckPointId = checkpointId}),
                               EventNames::LadderCheckpointRewardClaimed,
                               &LadderCheckpointRewardClaimedEvent::Response);
}

} // namespace Game::Ladder
