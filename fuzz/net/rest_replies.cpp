// What the game server answers the client: the input is the body of a reply. Every call of the client reads it as the
// network service does, into its envelope and its event, and then as the waiting command asks for it.

#include <cstdint>

#include "client/framework/network/secret_mask.h"
#include "client/ladder/claim/claim_ladder_checkpoint_reward_call.h"
#include "client/ladder/definition/get_ladder_definition_call.h"
#include "client/net/account/account_calls.h"
#include "client/net/boosters/booster_config_call.h"
#include "client/net/config_data/config_data_api_call.h"
#include "client/net/economy/crediting_calls.h"
#include "client/net/progressive_events/progressive_event_calls.h"
#include "client/screens/meta/booster_selection/update_user_booster_call.h"
#include "client/screens/meta/booster_shop/buy_booster_call.h"
#include "client/screens/meta/change_name/change_name_call.h"
#include "client/tutorial/game_end/game_end_for_tutorial_call.h"
#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"

namespace {

using namespace Game;

template <class Event, class T>
void Receive(const CallWithEventHandle<Event, ResponseModel<T>>& call, std::string_view body) {
    Fuzz::ExpectOnlyJsonErrors([&] {
        const Payload event = call.EventTypes.front().Make(call.ResponseType(body));
        const Answer<Event, T> answer(event, call.ReplyMember);
        answer ? static_cast<void>(answer.Data()) : static_cast<void>(answer.RequestError());
    });
}

void Receive(const RestCallBase& call, std::string_view body) {
    Fuzz::ExpectOnlyJsonErrors([&] { call.ResponseType(body); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = Fuzz::TextOf(data, size);
    // The network service logs the body of a failed call with its secrets masked.
    Fuzz::ExpectNoException([&] { MaskSecrets(body); });
    Receive(Network::AuthUserCall({}), body);
    Receive(Network::LinkToAccountCall({}), body);
    Receive(Network::UserSessionUpdateCall({}), body);
    Receive(Network::ConfigDataApiCall(), body);
    Receive(Gameplay::GoldUpdateCall({}), body);
    Receive(Gameplay::TrophyUpdateCall({}), body);
    Receive(Gameplay::BoosterConfigCall(), body);
    Receive(ProgressiveEvents::GetProgressiveEventDefinitionsCall(), body);
    Receive(ProgressiveEvents::ClaimProgressiveEventRewardCall({}), body);
    Receive(Ladder::GetLadderDefinitionCall(), body);
    Receive(Ladder::ClaimLadderCheckpointRewardCall(1), body);
    Receive(Tutorial::GameEndForTutorialApiCall({}), body);
    Receive(Screens::UpdateUserBoosterCall(), body);
    Receive(Screens::ChangeNameCall({}), body);
    Receive(Screens::BuyBoosterCall({}), body);
    return 0;
}
