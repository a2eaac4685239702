#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/widgets/dimmer.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The panel in which the player types or draws a new name. It lies above the panel that it moves.
class ChangeNamePopupViewController final : public MonoEventLayer {
public:
    Task Open(std::string currentName);
    /// Does nothing while the panel is hidden or moving.
    void Close();
    void ShowSaved();
    void ShowError();

private:
    /// What stands in the commit button's place.
    enum class Footer { DisabledButton, CommitButton, SavingText };

    void OnCreate() override;

    void OnEditEnded(const std::string& name);
    void Commit();
    Task DrawRandomName();

    void ShowFooter(Footer footer);
    void ShowStatus(std::string_view icon, std::string_view key);
    void ReportClick(std::string_view button) const;

    RECORD(ChangeNamePopupViewController, Component);
    FIELD(float, _popupMoveUpDuration);
    FIELD(float, _popupMoveDownDuration);
    FIELD(float, _panelMoveDownPosition);
    FIELD(Handle<SceneObject>, _popup);
    FIELD(Handle<Dimmer>, _shadowBg);
    FIELD(Handle<Button>, _closeButton);
    FIELD(Handle<TextInput>, _inputField);
    FIELD(Handle<SceneObject>, _deActiveButtonObject);
    FIELD(Handle<Button>, _activeButton);
    FIELD(Handle<Text>, _savingText);
    FIELD(Handle<Button>, _getRandomNameButton);
    FIELD(Handle<Text>, _randomNameButtonText);
    FIELD(Handle<Image>, _diceImage);
};

} // namespace Game::Screens
