/*
 * Opens and closes the settings panel, turns between its two pages, and switches music and sound
 * effects. The snap list's selected page is the one record of which page is shown, and the tabs
 * are set from it. The on and off states belong to the audio service, so the switches are redrawn
 * from it after a change. _isOpened is true only from the end of the slide in to the start of the
 * slide out, which holds back clicks while the panel moves. Clicks and switches are reported to
 * analytics along the way.
 */
#include "client/screens/meta/settings/home_settings_panel_view_controller.h"

#include "client/app/audio/i_audio_service.h"
#include "client/app/localization/i_localization_service.h"
#include "client/framework/persistence/crypto_util.h"
#include "client/screens/meta/widgets/panel_slide.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"
#include "shared/state/culture/country.h"

namespace Game::Screens {
namespace {

using namespace Analytics;
using AnalyticsConstants::HomeScreen;
using AnalyticsConstants::HomeSettingsScreen;

constexpr std::string_view SettingsButton = "SettingsButton";
constexpr std::string_view ProfileButton = "ProfileButton";
constexpr std::string_view CloseSettingsButton = "CloseSettingsButton";

void ShowEither(bool isFirst, const Handle<SceneObject>& first, const Handle<SceneObject>& second) {
    first->SetActive(isFirst);
    second->SetActive(!isFirst);
}

} // namespace

void HomeSettingsPanelViewController::OnCreate() {
    using Panel = HomeSettingsPanelViewController;
    _closeButton->Clicked.Connect(*this, &Panel::Hide);
    _profileTabButton->Clicked.Connect(*this, [this] { GoToPage(SettingsPanelPage::Profile); });
    _settingsTabButton->Clicked.Connect(*this, [this] { GoToPage(SettingsPanelPage::Settings); });
    _scrollSnap->PageChanged.Connect(*this, [this](int) { OnPageScrolled(); });
    _userIdButton->Clicked.Connect(*this, &Panel::OnUserIdClicked);
    _musicButton->Clicked.Connect(*this, &Panel::ToggleMusic);
    _sfxButton->Clicked.Connect(*this, &Panel::ToggleSfx);
}

void HomeSettingsPanelViewController::Initialize(SettingsPanelPage page) {
    if (!_panel->IsActive()) return Open(page);
    // The panel is active but not opened, so it is still sliding in or out, and the click is
    // dropped.
    if (!_isOpened) return;

    // Only the profile's button pressed on the settings page turns the page. With the profile
    // showing, either button closes the panel.
    if (page == SettingsPanelPage::Profile && IsOnSettings()) {
        GoToPage(page);
        ReportClick(ProfileButton, HomeSettingsScreen);
    } else {
        Hide();
        ReportClick(SettingsButton, HomeSettingsScreen);
    }
}

void HomeSettingsPanelViewController::Open(SettingsPanelPage page) {
    Opening.Emit();
    RefreshSwitches();
    ShowUserId();
    RefreshLanguage();
    // The page is chosen before MoveIn activates the panel, because OnPageScrolled ignores an
    // inactive panel and so reports no click for this turn. It then leaves the tabs alone too,
    // which is why ShowTab is called here directly.
    GoToPage(page);
    ShowTab();
    MoveIn();

    ReportClick(page == SettingsPanelPage::Settings ? SettingsButton : ProfileButton, HomeScreen);
    SendScreenVisit(*this, HomeSettingsScreen);
}

Task HomeSettingsPanelViewController::MoveIn() {
    _panel->SetActive(true);
    _dimmer->FadeIn();
    co_await NextFrame();
    co_await SlideIn(*_panel, panelMoveUpDuration);
    // Set only after the slide has ended. Until then both Initialize and Hide return without doing
    // anything.
    _isOpened = true;
}

void HomeSettingsPanelViewController::Hide() {
    // The flag is tested and cleared in one step, so a second click during the slide out finds it
    // false. Closing is thus emitted once for each time the panel had fully opened.
    if (!std::exchange(_isOpened, false)) return;

    // The slide isn't awaited, so Closing is emitted while the panel is still leaving. Initialize
    // opens only an inactive panel, so it can't reopen before the panel is inactive again.
    SlideOut(*_panel, _panelMoveDownPosition, panelMoveDownDuration);
    _dimmer->FadeOut();
    Closing.Emit();
    ReportClick(CloseSettingsButton, HomeSettingsScreen);
}

void HomeSettingsPanelViewController::OnPageScrolled() {
    // Turning the hidden list to its starting page is not the player's doing.
    if (!_panel->IsActive()) return;

    ShowTab();
    ReportClick(IsOnSettings() ? HomeSettingsScreen : AnalyticsConstants::ProfileScreen, HomeScreen);
}

void HomeSettingsPanelViewController::ShowTab() {
    ShowEither(IsOnSettings(), _settingsTab, _profileTab);
}

void HomeSettingsPanelViewController::ToggleMusic() {
    auto& audio = GetService<Audio::IAudioService>();
    // The volume goes to 0 or 1, and no earlier level is remembered.
    audio.SetMusicVolume(audio.IsMusicOn() ? 0 : 1);
    RefreshSwitches();
    // Asked again after the change, so the report carries the new state and not the old one.
    ReportSwitch(AnalyticsConstants::MusicButton, audio.IsMusicOn());
}

void HomeSettingsPanelViewController::ToggleSfx() {
    auto& audio = GetService<Audio::IAudioService>();
    audio.SetSfxVolume(audio.IsSfxOn() ? 0 : 1);
    RefreshSwitches();
    ReportSwitch(AnalyticsConstants::SfxButton, audio.IsSfxOn());
}

void HomeSettingsPanelViewController::RefreshSwitches() {
    const auto& audio = GetService<Audio::IAudioService>();
    ShowEither(audio.IsMusicOn(), _musicOn, _musicOff);
    ShowEither(audio.IsSfxOn(), _sfxOn, _sfxOff);
    ShowEither(false, _notificationOn, _notificationOff);
}

void HomeSettingsPanelViewController::RefreshLanguage() {
    const auto language = GetService<Localization::ILocalizationService>().GetLanguage();
    _currentLanguageText->SetKey(Country::GetCountryCode(language));
    ReportClick(AnalyticsConstants::LanguageButton, HomeSettingsScreen);
}

void HomeSettingsPanelViewController::OnUserIdClicked() {
    // Clicks alternate: one copies the id and shows a notice, the next brings the id back without
    // copying. Without this check the second click would copy the notice itself.
    if (_isCopied) return ShowUserId();

    // The label is copied as shown, with its "UID : " in front.
    GetEngine().GetDevice().CopyToClipboard(_userIdText->GetText());
    _userIdText->SetKey("UserIdCopied");
    _isCopied = true;
}

void HomeSettingsPanelViewController::ShowUserId() {
    // The label holds an MD5 hash of the device's id, not the id itself. Open also calls this, so
    // a notice left from the last visit gives way to the id.
    _userIdText->SetText("UID : " + CryptoUtil::ComputeMD5Hash(GetEngine().GetDevice().UniqueId));
    _isCopied = false;
}

void HomeSettingsPanelViewController::ReportClick(std::string_view button, std::string_view source) const {
    GetService<IAnalyticsService>().SendUIClickEvent(button, source);
}

void HomeSettingsPanelViewController::ReportSwitch(std::string_view button, bool isOn) const {
    GetService<IAnalyticsService>().SendSpecialEvent(button, HomeSettingsScreen, isOn ? "True" : "False", {},
                                                     ParentTable::GAMEEVENT);
}

} // namespace Game::Screens
