#pragma once

#include <utility>

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/economy/buy_gold_dtos.h"
#include "shared/state/user/progress_model.h"

/// The debug panel's two calls. Each names an amount to add, and is answered with the new total.
namespace Game::Gameplay {

struct GoldUpdatedEvent {
    Reply<BuyGoldResponseDto> GoldResponse;
};

inline auto GoldUpdateCall(BuyGoldInputDto gold) {
    return CallWithEventHandle(Post("/api/app/economy/buy-gold", std::move(gold)), EventNames::UserGoldUpdated,
                               &GoldUpdatedEvent::GoldResponse);
}

struct TrophyUpdatedEvent {
    Reply<UserProgressModel> TrophyResponse;
};

inline auto TrophyUpdateCall(BuyGoldInputDto trophies) {
    return CallWithEventHandle(Post("/api/app/economy/give-me-some-trophy", std::move(trophies)),
                               EventNames::UserTrophyUpdated, &TrophyUpdatedEvent::TrophyResponse);
}

} // namespace Game::Gameplay
