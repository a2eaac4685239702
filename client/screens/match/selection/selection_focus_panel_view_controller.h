#pragma once

#include <string>
#include <vector>

#include "client/app/localization/i_localization_service.h"
#include "client/screens/match/boosters/booster_button_view_controller.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "shared/state/tools/tool_type.h"

namespace Game::Screens {

/// Darkens all but the board while a player picks a piece.
class SelectionFocusPanelViewController final : public Component {
public:
    void Initialize(const Localization::ILocalizationService& localizationService);

    /// From now on, a press on the booster puts it back.
    void AppearForBooster();
    /// Only the hammer needs a piece. Throws for a tool that does not exist.
    void AppearForTool(ToolType toolType, bool isMyUserUsing);
    void Disappear(bool isUser);
    /// Takes both players' panels away quickly.
    void Reset();

    /// Makes the first of the local panels a fifth as high as the canvas, and the second a tenth.
    void AdjustBackgroundsToRatio();

private:
    void OnHammerSelected(bool isUser);
    void BringInTitle();
    void FadeTitle(float alpha, float seconds);
    void BringInPanels(bool isUser);
    void TakeAwayPanels(bool isUser, float seconds);
    std::vector<Handle<Image>> PanelsOf(bool isUser) const;

    RECORD(SelectionFocusPanelViewController, Component);
    FIELD(std::vector<Handle<Image>>, _userFocusPanels);
    FIELD(Handle<Image>, _rivalFocusPanel);
    FIELD(Handle<Image>, _hammerBgPanel);
    /// Must lie below a local panel: only that hides it.
    FIELD(Handle<Text>, _selectPieceText);
    FIELD(Handle<BoosterButtonViewController>, _boosterButtonView);
    FIELD(Handle<Canvas>, _canvas);

    FIELD(float, _userFadeAmount, 0.86f);
    FIELD(float, _rivalFadeAmount, 0.6f);
    /// These three are durations, in seconds.
    FIELD(float, _fadeInSpeed, 0.3f);
    FIELD(float, _fadeOutSpeed, 0.15f);
    FIELD(float, _textAnimationSpeed, 1.25f);

    std::string _panelTitleString;
    Tween _titleFade;
    Tween _titleTyping;
};

} // namespace Game::Screens
