/*
 * Turns clicks on the sound and music switches into volume changes in the audio service, and
 * reports them to analytics. The panel keeps no sound state of its own. Each switch sets the
 * volume first, then redraws the on and off objects and reports from what the service answers
 * afterwards.
 */
#include "client/screens/match/settings/in_game_settings_panel_view_controller.h"

#include "client/app/audio/i_audio_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/core/truth_text.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {
namespace {

using namespace Analytics;
using Audio::IAudioService;

constexpr std::string_view GameSettingsScreen = "GameSettingsScreen";

} // namespace

void InGameSettingsPanelViewController::OnStart() {
    // The scene may have been saved with either object of a pair showing, so both pairs are
    // matched to the service before the first frame is reported.
    UpdateSoundButtons();
    auto& analytics = GetService<IAnalyticsService>();
    analytics.SendUIClickEvent("SettingsButton", AnalyticsConstants::GameScreen);
    analytics.SendScreenEvent(GameSettingsScreen, AnalyticsConstants::GameScreen);
}

void InGameSettingsPanelViewController::UpdateSoundButtons() {
    const auto& audio = GetService<IAudioService>();
    _musicOn->SetActive(audio.IsMusicOn());
    _musicOff->SetActive(!audio.IsMusicOn());
    _sfxOn->SetActive(audio.IsSfxOn());
    _sfxOff->SetActive(!audio.IsSfxOn());
}

void InGameSettingsPanelViewController::OnSfxClicked() {
    auto& audio = GetService<IAudioService>();
    // Volume is all or nothing here: 0 if the effects are on, 1 if they are off.
    audio.SetSfxVolume(audio.IsSfxOn() ? 0 : 1);
    UpdateSoundButtons();
    // Asks the service again, so that the report holds the state after the click and not the one
    // before it.
    ReportSwitch(AnalyticsConstants::SfxButton, audio.IsSfxOn());
}

void InGameSettingsPanelViewController::OnMusicClicked() {
    auto& audio = GetService<IAudioService>();
    audio.SetMusicVolume(audio.IsMusicOn() ? 0 : 1);
    UpdateSoundButtons();
    ReportSwitch(AnalyticsConstants::MusicButton, audio.IsMusicOn());
}

void InGameSettingsPanelViewController::OnSettingsCloseClicked() {
    GetService<IAnalyticsService>().SendUIClickEvent("SettingsCloseButton", GameSettingsScreen);
}

// The names must match the scene's spelling exactly. An unknown name gives an empty function,
// which the caller must test before calling. The others capture this, so they must not outlive the
// panel.
std::function<void()> InGameSettingsPanelViewController::FindAction(std::string_view name) {
    if (name == "OnSfxClicked") return [this] { OnSfxClicked(); };
    if (name == "OnMusicClicked") return [this] { OnMusicClicked(); };
    if (name == "OnSettingsCloseClicked") return [this] { OnSettingsCloseClicked(); };
    return {};
}

void InGameSettingsPanelViewController::ReportSwitch(std::string_view button, bool isOn) {
    GetService<IAnalyticsService>().SendSpecialEvent(button, GameSettingsScreen, TruthText(isOn), {},
                                                     ParentTable::GAMEEVENT);
}

} // namespace Game::Screens
