#include "client/app/flags/flag_mediator.h"

#include "client/app/data/flag_container.h"
#include "client/app/names/event_names.h"
#include "client/net/user/i_user_data_service.h"

namespace Game::Common {

using Containers::FlagContainer;

void FlagMediator::OnCreate() {
    if (_hasFlag) return;
    _flagViewController->SetFlag(FlagContainer::Instance(GetEngine()).Fallback().FlagSprite);
    if (_isPlayer) ShowUserFlag();
}

void FlagMediator::OnEnable() {
    if (_isPlayer) Subscribe(EventNames::UserInfoUpdated, &FlagMediator::ShowUserFlag);
}

void FlagMediator::ShowUserFlag() {
    if (const auto user = GetService<Network::IUserDataService>().UserInfo()) UpdateFlag(user->CountryCode);
}

void FlagMediator::UpdateFlag(Country::CountryCode countryCode) {
    _hasFlag = true;
    _flagViewController->SetFlag(FlagContainer::Instance(GetEngine()).GetSpriteModelForFlag(countryCode).FlagSprite);
}

} // namespace Game::Common
