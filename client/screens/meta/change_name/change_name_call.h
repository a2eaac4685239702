/*
 * Describes the request that sends a changed profile, and ties its reply to an event.
 */
#pragma once

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "client/screens/meta/change_name/change_name_events.h"
#include "shared/state/user/update_profile_input_dto.h"

namespace Game::Screens {

// Taken by value and moved into the request, so a caller can move its profile in.
inline auto ChangeNameCall(UpdateProfileInputDto profile) {
    return CallWithEventHandle(Post("/api/app/user/change-name", std::move(profile)), EventNames::UserNameChanged,
                               &UserNameChangedEvent::UserInfoResponse);
}

} // namespace Game::Screens
