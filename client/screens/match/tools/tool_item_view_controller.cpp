/*
 * Draws one tool's button and keeps its status: idle, selected or used up. ToolMediator
 * initializes it and then drives it, while clicks go back to that mediator through the connection
 * made here. Used up is final, and SetStatus and the methods that enable the button all respect
 * it. Selecting a tool moves the whole parent row, so InitializeToolButton has to note the row's
 * place beforehand.
 */
#include "client/screens/match/tools/tool_item_view_controller.h"

#include <stdexcept>

#include "client/app/data/tool_icon_container.h"
#include "client/screens/match/tools/tool_mediator.h"
#include "platform/core/truth_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

using Containers::ToolIconContainer;

// The button with index 2 starts to grow after 0.5 seconds.
constexpr float AppearDelayByIndex = 0.25f;
constexpr float ToolAppearDuration = 1;
constexpr float ShakeStartTime = 0.5f;
constexpr float ShakeDuration = 0.5f;
constexpr float ShakeDegrees = 30;
constexpr Shake AppearShake{.Vibrato = 3, .Randomness = 90};

} // namespace

void ToolItemViewController::InitializeToolButton(ToolMediator& toolMediator, ToolType type, bool isAvailable,
                                                  bool isPlayerTool, int index) {
    _toolType = type;
    _isPlayerTool = isPlayerTool;
    _defaultSiblingIndex = Row().SiblingIndex();

    // The enum's value is the index into the icon list, so the order of both must agree. A value
    // past the end makes at() throw.
    _toolIcon->SetSprite(ToolIconContainer::Instance(GetEngine()).ToolIcons.at(static_cast<std::size_t>(type)));
    if (!isAvailable) _toolBackground->SetSprite(_usedBackground);
    // The mediator is held by reference, so it must live as long as this connection, which
    // OnDisable cuts.
    GetButton().Clicked.Connect(toolMediator,
                                [&toolMediator, type, isPlayerTool] { toolMediator.OnToolUsed(type, isPlayerTool); });
    UpdateFade(true);
    PlayAppearAnimation(index);
}

void ToolItemViewController::PlayAppearAnimation(int index) {
    Object().SetLocalScale(0);
    Sequence(*this)
        .Delay(static_cast<float>(index) * AppearDelayByIndex)
        .Append(TweenScale(*this, 1, ToolAppearDuration).Ease(Ease::OutBack))
        .Insert(ShakeStartTime, ShakeRotation(*this, ShakeDegrees, ShakeDuration, AppearShake));
}

void ToolItemViewController::UpdateFade(bool isFadeIn) {
    const Color color = isFadeIn ? _activeColor : _inActiveColor;
    _toolIcon->SetColor(color);
    _toolBackground->SetColor(color);
    // A button takes clicks only if it is bright, belongs to the local player and is unused. The
    // rival's buttons can thus brighten without becoming clickable.
    GetButton().SetInteractable(isFadeIn && _isPlayerTool && !IsUsed());
}

void ToolItemViewController::UpdateInteractable(bool isInteractable) {
    if (IsUsed()) return;
    GetEngine().Log().Info(fmt::format(" Button changed to {}", TruthText(isInteractable)));
    GetButton().SetInteractable(isInteractable);
}

void ToolItemViewController::OnUsed() {
    // A hammer that strikes is never put away, so its row comes down here.
    if (_status == ToolStates::Selected) OnExitedInputState();

    // From here on SetStatus returns early, so a late OnExitedInputState cannot make the tool idle
    // again. Calling OnUsed twice just sets the same look again.
    SetStatus(ToolStates::Unavailable);
    GetButton().SetInteractable(false);
    const auto& icons = ToolIconContainer::Instance(GetEngine()).PassiveToolIcons;
    _toolIcon->SetSprite(icons.at(static_cast<std::size_t>(_toolType)));
    _toolBackground->SetSprite(_usedBackground);
}

void ToolItemViewController::OnEnteredInputState() {
    SetStatus(ToolStates::Selected);
    // Later siblings are drawn on top. The neighbours in the row rise as well, which is why
    // ToolMediator dims them separately.
    Row().SetAsLastSibling();
}

void ToolItemViewController::OnExitedInputState() {
    SetStatus(ToolStates::Idle);
    Row().SetSiblingIndex(_defaultSiblingIndex);
}

// The test comes before the assignment, so the change to Unavailable itself still passes and puts
// out the glow.
void ToolItemViewController::SetStatus(ToolStates status) {
    if (IsUsed()) return;
    _status = status;
    _selectionGlow->SetActive(status == ToolStates::Selected);
}

Button& ToolItemViewController::GetButton() const {
    return Object().Get<Button>();
}

// Looked up on each call. Buttons made in the same container share this parent, so moving it moves
// them all.
SceneObject& ToolItemViewController::Row() const {
    if (SceneObject* row = Object().Parent()) return *row;
    throw std::logic_error("A tool's button needs a parent.");
}

} // namespace Game::Screens
