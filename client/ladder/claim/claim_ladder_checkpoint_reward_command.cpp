/*
 * Sends the claim, then stores the user data from the reply and announces it.
 */
#include "client/ladder/claim/claim_ladder_checkpoint_reward_command.h"

#include "client/ladder/claim/claim_ladder_checkpoint_reward_call.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/engine.h"

namespace Game::Ladder {

Task ClaimLadderCheckpointRewardCommand::Run(Payload) {
    const auto answer = co_await Ask(*this, ClaimLadderCheckpointRewardCall(_checkpointId));
    if (!answer) co_return;

    const LadderCheckpointRewardClaimedEvent& claimed = *answer.Event();
    // Only logged: the user data in the same reply is still taken over.
    if (claimed.ConversionError) GetEngine().Log().Info(*claimed.ConversionError);
    if (!claimed.Data.UserInfo) co_return;

    GetService<Network::IUserDataService>().SetUserInfo(*claimed.Data.UserInfo);
    // Fired after the data is stored, so that listeners read the new state.
    Fire(EventNames::UserInfoUpdated);
}

} // namespace Game::Ladder
