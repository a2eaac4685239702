#pragma once

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/ladder/ladder_reward_claim_dto.h"

namespace Game::Ladder {

struct LadderCheckpointRewardClaimedEvent {
    explicit LadderCheckpointRewardClaimedEvent(Reply<LadderRewardClaimDto> reply);

    /// As it was received.
    Reply<LadderRewardClaimDto> Response;
    /// Empty unless the claim succeeded. Its rewards are typed models, up to the first that is malformed.
    LadderRewardClaimDto Data;
    /// What was wrong with that reward.
    std::optional<std::string> ConversionError;
};

inline auto ClaimLadderCheckpointRewardCall(int checkpointId) {
    return CallWithEventHandle(Post("/api/app/ladder/claim", LadderRewardClaimDto{.CheckPointId = checkpointId}),
                               EventNames::LadderCheckpointRewardClaimed,
                               &LadderCheckpointRewardClaimedEvent::Response);
}

} // namespace Game::Ladder
