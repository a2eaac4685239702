/*
 * Turns clicks on the settings panel into events, and writes the user's name and the language back
 * to the panel when other events report a change. Clicks are connected once, at creation, while
 * the subscriptions are made at each enabling and dropped at each disabling.
 */
#include "client/screens/meta/settings/home_settings_panel_mediator.h"

#include "client/app/localization/localization_events.h"
#include "client/app/names/event_names.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

void HomeSettingsPanelMediator::OnCreate() {
    for (const auto& language : _languageButtons) {
        language->Object().Get<Button>().Clicked.Connect(*this, [this, code = language->CountryCode] {
            Fire(EventNames::ChangeLocalization, Localization::ChangeLocalizationEvent{code});
        });
    }
    _changeNameButton->Clicked.Connect(*this, [this] { Fire(EventNames::ShowChangeNamePopup); });
}

void HomeSettingsPanelMediator::OnEnable() {
    // Updates sent while the panel was disabled were not received, so the name is read afresh.
    ShowUserName();
    Subscribe(EventNames::UserInfoUpdated, &HomeSettingsPanelMediator::ShowUserName);
    Subscribe(EventNames::LocalizationChanged, [this] { _homeSettingsPanelViewController->RefreshLanguage(); });
}

void HomeSettingsPanelMediator::ShowUserName() {
    const auto user = GetService<Network::IUserDataService>().UserInfo();
    // Without user data the name is blank and can't be changed. A user who merely has no name also
    // gets a blank, but may change it.
    _homeSettingsPanelViewController->SetUserName(user ? user->Name.value_or("") : "");
    _changeNameButton->SetInteractable(user.has_value());
}

} // namespace Game::Screens
