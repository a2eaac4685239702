/*
 * Describes the request that buys boosters for gold, and the event in which its reply arrives.
 */
#pragma once

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/boosters/buy_booster_dtos.h"

namespace Game::Screens {

struct BoosterBoughtEvent {
    Reply<BuyBoosterResponseDto> BoosterBoughtResponse;
};

// The member pointer names the field of the event that receives the reply.
inline auto BuyBoosterCall(BuyBoosterInputDto order) {
    return CallWithEventHandle(Post("/api/app/boosters/buy-booster-with-gold", order), EventNames::BoosterBought,
                               &BoosterBoughtEvent::BoosterBoughtResponse);
}

} // namespace Game::Screens
