#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The bar that drains with the turn's time. It counts down the local player's last seconds, ever more urgently.
class TimerViewController final : public Component {
public:
    /// `roundTime` is a whole turn, in seconds.
    void Initialize(int roundTime);
    /// Ignored while the bar changes sides.
    void UpdateTimer(float remainingTime);
    /// Empties the bar, and refills it in the colour of the new turn.
    void UpdateTimerTurn(bool isPlayerTurn);
    void UpdateTimerInstantly(bool isPlayerTurn);
    /// Draws the eye to whose turn it is.
    void BlinkTimerText();

private:
    void CheckLeftTimeForFlash(float remainingTime);
    void UpdateTimerTextByTime(float remainingTime);
    void PulseTimeLeftText(int beats);
    void ShowTurn();
    void ResetTimeLeftText();

    RECORD(TimerViewController, Component);
    FIELD(Handle<Text>, _timerTurnText);
    FIELD(Handle<Text>, _timerTimeLeftText);
    FIELD(Handle<Image>, _timerSliderMaskImage);
    FIELD(Handle<Image>, _timerSliderGradientImage);
    FIELD(Sprite, _playerTimeSliderSprite);
    FIELD(Sprite, _rivalTimeSliderSprite);
    FIELD(Handle<SceneObject>, _timeLeftTextObject);
    FIELD(Handle<SceneObject>, _timerFlashObject);

    Handle<SceneObject> _boardFlashObject;
    int _totalTime = 0;
    bool _isPlayerTurn = false;
    bool _isTimerBelowToThree = false;
    Tween _turnChange;
    Tween _blink;
    Tween _pulse;
};

} // namespace Game::Screens
