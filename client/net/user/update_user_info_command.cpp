/*
 * Stores the event's user before firing "UserInfoUpdated", so that listeners who read the service
 * find the new data.
 */
#include "client/net/user/update_user_info_command.h"

#include "client/app/names/event_names.h"
#include "client/net/user/i_user_data_service.h"
#include "client/net/user/user_events.h"

namespace Game::Network {

void UpdateUserInfoCommand::Execute(const Payload& event) {
    GetService<IUserDataService>().SetUserInfo(event.As<UpdateUserInfoEvent>().UserInfo);
    Fire(EventNames::UserInfoUpdated);
    Completed();
}

} // namespace Game::Network
