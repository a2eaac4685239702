#pragma once

#include <vector>

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/boosters/user_booster_model.h"

namespace Game::Screens {

struct UserBoosterInfoUpdatedEvent {
    Reply<std::vector<UserBoosterModel>> Response;
};

/// The server refills what is due before it answers.
inline auto UpdateUserBoosterCall() {
    return CallWithEventHandle(Get("/api/app/user/user-boosters"), EventNames::UserBoosterInfoUpdated,
                               &UserBoosterInfoUpdatedEvent::Response);
}

} // namespace Game::Screens
