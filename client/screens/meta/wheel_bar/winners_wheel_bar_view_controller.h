#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/net/user/i_winners_wheel_service.h"
#include "client/screens/meta/widgets/tool_tip.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// Shows the wins collected towards a spin of the wheel.
class WinnersWheelBarViewController final : public MonoServiceLayer {
public:
    /// While a spin waits, the whole screen takes no touches.
    void ShowProgress(const Network::WinnersWheelData& wheel);
    /// Shows the progress by celebrating its last win.
    Tween ShowGain(const Network::WinnersWheelData& wheel);
    void ShowToolTip();
    void Hide();

    Signal<>& Clicked() { return _button->Clicked; }

private:
    void Keep(const Network::WinnersWheelData& wheel);
    void ShowCount(int wins);
    void WiggleWheelBack();
    /// The wins as a part of those needed.
    float Share() const;
    Vector2 FilledAnchor() const;

    RECORD(WinnersWheelBarViewController, Component);
    FIELD(Handle<Button>, _button);
    FIELD(Handle<RectTransform>, _fillPanel);
    FIELD(Handle<Text>, _progressText);
    FIELD(Handle<SceneObject>, _wheelIcon);
    FIELD(Handle<ToolTip>, _toolTip);
    FIELD(Handle<Text>, _toolTipText);
    FIELD(Handle<SceneObject>, _touchBlocker);
    FIELD(float, BarScaleUpAmount, 1.25f);
    /// In degrees.
    FIELD(float, BarAnimationRotation, 20);

    int _currentProgress = 0;
    int _maxProgress = 0;
};

} // namespace Game::Screens
