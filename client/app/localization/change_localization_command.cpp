#include "client/app/localization/change_localization_command.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/localization/localization_events.h"
#include "client/net/user/i_user_data_service.h"

namespace Game::Localization {

void ChangeLocalizationCommand::Execute(const Payload& event) {
    const auto* change = event.Find<ChangeLocalizationEvent>();
    if (!change) return;

    GetService<ILocalizationService>().ChangeLocalization(change->CountryCode);
    GetService<Network::IUserDataService>().EditUserInfo(
        [change](UserInfoModel& user) { user.CountryCode = change->CountryCode; });
    Completed();
}

} // namespace Game::Localization
