#pragma once

#include "client/framework/screen/screen_mediator.h"
#include "client/screens/meta/settings/home_settings_panel_view_controller.h"

namespace Game::Screens {

/// The screen where the player lands after the boot, and after most other screens.
class HomeMediator final : public ScreenMediator {
    void Initialize(const std::optional<SceneData>& data) override;
    /// While the tutorial waits for the play button, which the panel covers.
    Task PointAtCloseButton();
    void OnSettingsClosing();

    RECORD(HomeMediator, ScreenMediator);
    FIELD(Handle<Button>, _settingsButton);
    FIELD(Handle<Button>, _profilePictureButton);
    FIELD(Handle<HomeSettingsPanelViewController>, _settingsPanelViewController);

    Task _pointing;
};

} // namespace Game::Screens
