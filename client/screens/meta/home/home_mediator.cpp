/*
 * Wires the home screen's two entrances to one settings panel, which opens on the page that fits
 * the button pressed. While the panel opens during certain tutorial steps, a delayed task moves
 * the tutorial finger to its close button. Closing the panel stops that task and announces the
 * close to the other listeners.
 */
#include "client/screens/meta/home/home_mediator.h"

#include "client/app/names/event_names.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "client/tutorial/finger/finger_events.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

/// The finger comes a little after the panel, as a multiple of the time that the panel takes.
constexpr float FingerDelayFactor = 1.25f;

} // namespace

void HomeMediator::Initialize(const std::optional<SceneData>& data) {
    ScreenMediator::Initialize(data);

    const auto panel = _settingsPanelViewController;
    _settingsButton->Clicked.Connect(*this, [panel] { panel->Initialize(SettingsPanelPage::Settings); });
    _profilePictureButton->Clicked.Connect(*this, [panel] { panel->Initialize(SettingsPanelPage::Profile); });
    // The task is kept in a field so that OnSettingsClosing can stop it during its delay.
    panel->Opening.Connect(*this, [this] { _pointing = PointAtCloseButton(); });
    panel->Closing.Connect(*this, &HomeMediator::OnSettingsClosing);

    Analytics::SendScreenVisit(*this, Analytics::AnalyticsConstants::HomeScreen);
    Fire(EventNames::CheckAndRequestNotificationAuthorization);
}

Task HomeMediator::PointAtCloseButton() {
    const auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    // Either step is enough to go on; with neither open, the finger is left as it is.
    if (!tutorial.AreRequirementsMet(Tutorial::Steps::PressPlay) &&
        !tutorial.AreRequirementsMet(Tutorial::Steps::PressPlayAgain)) {
        co_return;
    }

    Fire(EventNames::HideTutorialFinger);
    // A panel that moves for 0.4 s gets its finger after 0.4 * 1.25 = 0.5 s, when it has come to
    // rest.
    co_await Delay(_settingsPanelViewController->panelMoveUpDuration * FingerDelayFactor);

    const auto& variables = Tutorial::TutorialVariables::Instance(GetEngine());
    Fire(EventNames::ShowTutorialFinger,
         Tutorial::ShowFingerEvent{variables.HomeSettingsCloseButtonFingerOffSet, variables.GenericFingerRotation,
                                   _settingsPanelViewController->CloseButton().Child(0)});
}

void HomeMediator::OnSettingsClosing() {
    // Without this, a panel closed early would still bring up a finger for its close button.
    _pointing.Stop();
    Fire(EventNames::HomeSettingsClosed);
}

} // namespace Game::Screens
