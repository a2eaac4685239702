/*
 * Describes the request for the configuration data. Its event is fired on failure too, so a
 * listener must check the reply first.
 */
#pragma once

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/settings/config_data_dto.h"

namespace Game::Network {

struct ConfigDataObtainedEvent {
    Reply<ConfigDataDto> Response;
};

inline auto ConfigDataApiCall() {
    return CallWithEventHandle(Get("/api/app/settings/config-data"), EventNames::ConfigDataObtained,
                               &ConfigDataObtainedEvent::Response, OnError::FireTheSameEvent);
}

} // namespace Game::Network
