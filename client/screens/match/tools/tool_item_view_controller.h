#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"
#include "shared/state/tools/tool_type.h"

namespace Game::Screens {

class ToolMediator;

/// `Selected` is a hammer that waits for a piece; `Unavailable` lasts to the end of the match.
enum class ToolStates { Idle, Selected, Unavailable };

/// The button of one tool. The rival's only show.
class ToolItemViewController final : public Component {
public:
    /// `index` staggers the buttons' appearance.
    void InitializeToolButton(ToolMediator& toolMediator, ToolType type, bool isAvailable, bool isPlayerTool,
                              int index);

    ToolType GetToolType() const { return _toolType; }
    ToolStates Status() const { return _status; }

    void UpdateFade(bool isFadeIn);
    /// Pays no heed to the fade, but a used tool stays off.
    void UpdateInteractable(bool isInteractable);
    void OnUsed();
    /// Raises the row of buttons over the panels that darken the screen.
    void OnEnteredInputState();
    void OnExitedInputState();

private:
    void OnDisable() override { GetButton().Clicked.DisconnectAll(); }

    void PlayAppearAnimation(int index);
    void SetStatus(ToolStates status);
    Button& GetButton() const;
    SceneObject& Row() const;
    bool IsUsed() const { return _status == ToolStates::Unavailable; }

    RECORD(ToolItemViewController, Component);
    FIELD(Handle<Image>, _toolIcon);
    FIELD(Handle<Image>, _toolBackground);
    FIELD(Handle<SceneObject>, _selectionGlow);
    FIELD(Sprite, _usedBackground);
    FIELD(Color, _activeColor, Color::White());
    FIELD(Color, _inActiveColor, 0.5f, 0.5f, 0.5f);

    ToolType _toolType{};
    ToolStates _status = ToolStates::Idle;
    bool _isPlayerTool = false;
    /// The place of the row among its siblings.
    int _defaultSiblingIndex = 0;
};

} // namespace Game::Screens
