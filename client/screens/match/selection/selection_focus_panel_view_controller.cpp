/*
 * Fades a title and one of two sets of panels, the user's or the rival's, in and out while a piece
 * is to be picked. Each new fade first kills the one before it on the same target, so the latest
 * call wins. The speeds are used as seconds. Initialize must run before the title is brought in,
 * as it fetches the words.
 */
#include "client/screens/match/selection/selection_focus_panel_view_controller.h"

#include <stdexcept>

#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Screens {
namespace {

/// The part of the fade-in after which the title begins to be typed.
constexpr float TypingDelayShare = 1.0f / 3;
constexpr float FirstPanelShare = 1.0f / 5;
constexpr float SecondPanelShare = 1.0f / 10;

void SetHeight(const Image& panel, float height) {
    RectTransform& rectangle = RectTransform::Of(panel.Object());
    rectangle.SetSize({rectangle.Size().X, height});
}

} // namespace

void SelectionFocusPanelViewController::Initialize(const Localization::ILocalizationService& localizationService) {
    _panelTitleString = localizationService.GetWord("PickAPiece");
}

void SelectionFocusPanelViewController::AppearForBooster() {
    _boosterButtonView->SetBoosterClickPurpose(false);
    BringInTitle();
    BringInPanels(true);
}

void SelectionFocusPanelViewController::AppearForTool(ToolType toolType, bool isMyUserUsing) {
    // A shuffle passes without a panel; any tool other than these two is an error.
    if (toolType == ToolType::Hammer)
        OnHammerSelected(isMyUserUsing);
    else if (toolType != ToolType::Shuffle)
        throw std::out_of_range(fmt::format("toolType is out of range: {}", toolType));
}

void SelectionFocusPanelViewController::OnHammerSelected(bool isUser) {
    BringInTitle();
    BringInPanels(isUser);
}

void SelectionFocusPanelViewController::Disappear(bool isUser) {
    _boosterButtonView->SetBoosterClickPurpose(true);
    FadeTitle(0, _fadeOutSpeed);
    TakeAwayPanels(isUser, _fadeOutSpeed);
}

// Nothing here records which side is open, so both sets go, in half the usual time.
void SelectionFocusPanelViewController::Reset() {
    const float seconds = _fadeOutSpeed / 2;
    FadeTitle(1, seconds);
    TakeAwayPanels(false, seconds);
    TakeAwayPanels(true, seconds);
}

void SelectionFocusPanelViewController::AdjustBackgroundsToRatio() {
    const float canvasHeight = _canvas->Rectangle().Size().Y;
    // A canvas 1000 high gives heights of 200 and 100, and the widths stay. With fewer than two
    // user panels, at() throws.
    SetHeight(*_userFocusPanels.at(0), canvasHeight * FirstPanelShare);
    SetHeight(*_userFocusPanels.at(1), canvasHeight * SecondPanelShare);
}

void SelectionFocusPanelViewController::BringInTitle() {
    FadeTitle(1, _fadeInSpeed);
    _titleTyping.Kill();
    // With a fade-in of 0.6 s the typing starts after 0.2 s, while the title is still fading in.
    _titleTyping = TweenTyping(_selectPieceText, _panelTitleString, _textAnimationSpeed, _panelTitleString)
                       .Delay(_fadeInSpeed * TypingDelayShare);
}

void SelectionFocusPanelViewController::FadeTitle(float alpha, float seconds) {
    _titleFade.Kill();
    _titleFade = TweenAlpha(_selectPieceText, alpha, seconds);
}

void SelectionFocusPanelViewController::BringInPanels(bool isUser) {
    for (const Handle<Image>& panel : PanelsOf(isUser)) {
        // This also drops the end of a running fade-out, which would otherwise switch the panel
        // off again while it comes in.
        KillTweens(panel);
        panel->Object().SetActive(true);
        TweenAlpha(panel, isUser ? _userFadeAmount : _rivalFadeAmount, _fadeInSpeed);
    }
}

void SelectionFocusPanelViewController::TakeAwayPanels(bool isUser, float seconds) {
    for (const Handle<Image>& panel : PanelsOf(isUser)) {
        KillTweens(panel);
        // The handle is captured by value, since the loop's reference is gone when the fade ends.
        TweenAlpha(panel, 0, seconds).OnComplete([panel] { panel->Object().SetActive(false); });
    }
}

std::vector<Handle<Image>> SelectionFocusPanelViewController::PanelsOf(bool isUser) const {
    // Both branches give a new vector, but its handles still point to the same images.
    return isUser ? _userFocusPanels : std::vector{_hammerBgPanel, _rivalFocusPanel};
}

} // namespace Game::Screens
