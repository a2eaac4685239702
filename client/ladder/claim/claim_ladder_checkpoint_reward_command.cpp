#include "client/ladder/claim/claim_ladder_checkpoint_reward_command.h"

#include "client/ladder/claim/claim_ladder_checkpoint_reward_call.h"
#include "client/net/user/i_user_data_service.h"

namespace Game::Ladder {

Task ClaimLadderCheckpointRewardCommand::Run(Payload) {
    const auto answer = co_await Ask(*this, ClaimLadderCheckpointRewardCall(_checkpointId));
    if (!answer || !answer.Data().UserInfo) co_return;

    GetService<Network::IUserDataService>().SetUserInfo(answer.Data().UserInfo.value());
    Fire(EventNames::UserInfoUpdated);
}

} // namespace Game::Ladder
