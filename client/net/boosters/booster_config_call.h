/*
 * Describes the request for the booster definitions. Success and failure fire the same event, so a
 * listener must check the reply before it reads the list.
 */
#pragma once

#include <vector>

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/boosters/booster_model.h"

namespace Game::Gameplay {

struct BoostersConfigObtainedEvent {
    Reply<std::vector<BoosterModel>> Response;
};

inline auto BoosterConfigCall() {
    return CallWithEventHandle(Get("/api/app/boosters/v2"), EventNames::BoosterConfigObtained,
                               &BoostersConfigObtainedEvent::Response, OnError::FireTheSameEvent);
}

} // namespace Game::Gameplay
