/*
 * Turns the reply to a claim into an event with typed rewards, and records a malformed reward
 * instead of throwing.
 */
#include "client/ladder/claim/claim_ladder_checkpoint_reward_call.h"

#include "client/ladder/definition/ladder_reward_extension.h"

namespace Game::Ladder {

LadderCheckpointRewardClaimedEvent::LadderCheckpointRewardClaimedEvent(Reply<LadderRewardClaimDto> reply)
    : Response(std::move(reply)) {
    const LadderRewardClaimDto* claim = DataOf(Response);
    if (!claim) return;

    // Copied before the rewards are read, so a malformed one does not cost the user data.
    Data.UserInfo = claim->UserInfo;
    Data.CheckPointId = claim->CheckPointId;
    try {
        LadderRewardExtension::AppendRewards(Data.Rewards.emplace(), claim->Rewards, true);
    } catch (const JsonError& error) {
        ConversionError = error.what();
    }
}

} // namespace Game::Ladder
