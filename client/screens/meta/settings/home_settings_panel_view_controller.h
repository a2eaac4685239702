#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/widgets/dimmer.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/snap_list.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// Numbered as the panel's list numbers them.
enum class SettingsPanelPage { Profile = 0, Settings = 1 };

/// The panel with the player's profile on one page and the settings on the other. It lies above the panel that it
/// moves.
class HomeSettingsPanelViewController final : public MonoServiceLayer {
public:
    /// Answers the top bar's button for a page: opens the panel there, turns from the settings to the profile, or else
    /// closes it. Does nothing while the panel moves.
    void Initialize(SettingsPanelPage page);
    void SetUserName(std::string_view name) { _userNameText->SetText(name); }
    void RefreshLanguage();

    SceneObject& CloseButton() const { return _closeButton->Object(); }

    Signal<> Opening;
    /// However it is closed.
    Signal<> Closing;

    RECORD(HomeSettingsPanelViewController, Component);
    FIELD(float, panelMoveUpDuration);
    FIELD(float, panelMoveDownDuration);

private:
    void OnCreate() override;

    void Open(SettingsPanelPage page);
    Task MoveIn();
    void Hide();

    void GoToPage(SettingsPanelPage page) { _scrollSnap->GoToPage(static_cast<int>(page)); }
    bool IsOnSettings() const { return _scrollSnap->SelectedPage() == static_cast<int>(SettingsPanelPage::Settings); }
    void OnPageScrolled();
    void ShowTab();

    void ToggleMusic();
    void ToggleSfx();
    void RefreshSwitches();
    void OnUserIdClicked();
    void ShowUserId();

    void ReportClick(std::string_view button, std::string_view source) const;
    void ReportSwitch(std::string_view button, bool isOn) const;

    FIELD(float, _panelMoveDownPosition);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<Dimmer>, _dimmer);
    FIELD(Handle<Button>, _closeButton);
    FIELD(Handle<SnapList>, _scrollSnap);
    FIELD(Handle<Button>, _profileTabButton);
    FIELD(Handle<Button>, _settingsTabButton);
    FIELD(Handle<SceneObject>, _profileTab);
    FIELD(Handle<SceneObject>, _settingsTab);

    FIELD(Handle<Text>, _userNameText);
    FIELD(Handle<Button>, _userIdButton);
    FIELD(Handle<Text>, _userIdText);

    FIELD(Handle<Button>, _musicButton);
    FIELD(Handle<SceneObject>, _musicOn);
    FIELD(Handle<SceneObject>, _musicOff);
    FIELD(Handle<Button>, _sfxButton);
    FIELD(Handle<SceneObject>, _sfxOn);
    FIELD(Handle<SceneObject>, _sfxOff);
    FIELD(Handle<SceneObject>, _notificationOn);
    FIELD(Handle<SceneObject>, _notificationOff);
    FIELD(Handle<Text>, _currentLanguageText);

    /// It has arrived, and has not begun to leave.
    bool _isOpened = false;
    bool _isCopied = false;
};

} // namespace Game::Screens
