#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/ui/controls/scene_action.h"

namespace Game::Screens {

/// The switches for music and sound during a match. The scene's buttons open and close the panel, and call the three
/// `On…Clicked` by name. It must start hidden: its first showing is reported.
class InGameSettingsPanelViewController final : public BaseMediator, public IActionSource {
public:
    void UpdateSoundButtons();
    void OnSfxClicked();
    void OnMusicClicked();
    void OnSettingsCloseClicked();

    std::function<void()> FindAction(std::string_view name) override;

private:
    void OnStart() override;
    void ReportSwitch(std::string_view button, bool isOn);

    RECORD(InGameSettingsPanelViewController, BaseMediator);
    FIELD(Handle<SceneObject>, _musicOn);
    FIELD(Handle<SceneObject>, _musicOff);
    FIELD(Handle<SceneObject>, _sfxOn);
    FIELD(Handle<SceneObject>, _sfxOff);
};

} // namespace Game::Screens
