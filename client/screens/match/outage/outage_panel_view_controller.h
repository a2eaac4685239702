#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The panel of a lost connection, the player's or the rival's: a countdown, and after it the way home.
class OutagePanelViewController final : public Component {
public:
    void Show();
    void Hide();
    void UpdateTexts(std::string text) { _countdownText->SetText(std::move(text)); }
    /// Takes the countdown away for good. The key, when given, says why in place of the panel's own words.
    void ShowRedirectToHome(std::optional<std::string_view> hintKey = std::nullopt);
    Button& RedirectButton() const { return *_redirectButton; }

private:
    RECORD(OutagePanelViewController, Component);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<SceneObject>, _countdownContainer);
    FIELD(Handle<Text>, _countdownText);
    FIELD(Handle<SceneObject>, _redirectToHomeContainer);
    FIELD(Handle<Text>, _redirectHintText);
    FIELD(Handle<Button>, _redirectButton);
};

} // namespace Game::Screens
