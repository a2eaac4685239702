#pragma once

#include <vector>

#include "client/app/localization/language_button_mediator.h"
#include "client/screens/meta/settings/home_settings_panel_view_controller.h"

namespace Game::Screens {

/// Joins the settings panel to the user's name and to the language. It runs while the panel is shown.
class HomeSettingsPanelMediator final : public BaseMediator {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void ShowUserName();

    RECORD(HomeSettingsPanelMediator, BaseMediator);
    FIELD(Handle<HomeSettingsPanelViewController>, _homeSettingsPanelViewController);
    FIELD(std::vector<Handle<Localization::LanguageButtonMediator>>, _languageButtons);
    FIELD(Handle<Button>, _changeNameButton);
};

} // namespace Game::Screens
