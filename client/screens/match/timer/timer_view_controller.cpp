/*
 * Draws the turn's time as a bar and, in the local player's turn, adds flashes, a digit and a
 * pulse towards the end. A change of turn runs as a tween sequence, and while that is active
 * UpdateTimer does nothing. Both ways of changing turn end in ShowTurn, which sets the new side's
 * look and clears the warnings of the last turn. Initialize must come first, since it finds the
 * board's flash object that ShowTurn uses.
 */
#include "client/screens/match/timer/timer_view_controller.h"

#include <cmath>

#include "client/screens/match/screen/turn_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

// The seconds left at which each warning begins or ends.
constexpr float LeftTimeAlertTimePosition = 10;
constexpr float FlashTimerAlertTimePosition = 5;
constexpr float PulseTimePosition = 4;
constexpr float TimerFlashEndTimePosition = 3;
constexpr float BoardFlashEndTimePosition = 0.1f;

// A change of turn.
constexpr float EmptyingTime = 1.2f;
// Emptying ends at 1.2 + 0.25 = 1.45 seconds, just before ShowTurn at 1.5. Keep that order, or the
// bar changes colour and side while still partly full.
constexpr float EmptyingDuration = 0.25f;
constexpr float FillingTime = 1.5f;
constexpr float TimerFillingDuration = 1;

constexpr float DigitSize = 45;
constexpr float PulseSize = 5 * DigitSize;
constexpr float PulseHalfDuration = 0.5f;
// Whitening runs from 0.45 to 0.95 seconds, so it ends within the beat of 2 * 0.5 = 1 second.
constexpr float PulseWhiteningTime = 0.45f;
constexpr Color PulseColor{1, 0, 0, 1};

constexpr float BlinkScale = 1.25f;
constexpr float BlinkDuration = 0.2f;
// Must be even: an odd number of laps would leave the text enlarged.
constexpr int BlinkLaps = 4;

} // namespace

void TimerViewController::Initialize(int roundTime) {
    _timerSliderMaskImage->SetFillAmount(0);
    _timerTurnText->SetText("");
    _boardFlashObject = GetEngine().Scenes().GetWithTag("BoardFlasher").Child(0);
    _totalTime = roundTime;
}

void TimerViewController::UpdateTimer(float remainingTime) {
    // Holds back the digit and the flashes too, not just the bar, so that ticks don't fight with
    // the tweens over the fill.
    if (_turnChange.IsActive()) return;

    // With 12 of 30 seconds left the fill is 0.4. A total of zero, as before Initialize, gives an
    // empty bar instead of a division by zero.
    _timerSliderMaskImage->SetFillAmount(_totalTime > 0 ? remainingTime / static_cast<float>(_totalTime) : 0);
    if (!_isPlayerTurn) return;

    CheckLeftTimeForFlash(remainingTime);
    UpdateTimerTextByTime(remainingTime);
}

void TimerViewController::UpdateTimerTurn(bool isPlayerTurn) {
    // Changes at once, while the look follows 1.5 seconds later in ShowTurn. The guard in
    // UpdateTimer covers the gap.
    _isPlayerTurn = isPlayerTurn;
    _turnChange.Kill();
    _turnChange =
        Sequence(*this)
            .Insert(EmptyingTime, TweenFill(_timerSliderMaskImage, 0, EmptyingDuration).Ease(Ease::OutQuint))
            .InsertCallback(FillingTime, [this] { ShowTurn(); })
            .Insert(FillingTime, TweenFill(_timerSliderMaskImage, 1, TimerFillingDuration).Ease(Ease::OutQuint));
}

void TimerViewController::UpdateTimerInstantly(bool isPlayerTurn) {
    _isPlayerTurn = isPlayerTurn;
    // Without this, a change still in progress would go on to empty and refill the bar. The fill
    // itself is left to the next UpdateTimer.
    _turnChange.Kill();
    ShowTurn();
}

void TimerViewController::BlinkTimerText() {
    // A second blink begun halfway would take the enlarged text as its starting size.
    if (_blink.IsActive()) return;
    _blink = TweenScale(_timerTurnText, BlinkScale, BlinkDuration).Loops(BlinkLaps, Loop::BackAndForth);
}

void TimerViewController::CheckLeftTimeForFlash(float remainingTime) {
    // At 4.2 seconds both flashes are on, at 2.9 only the board's, and at 0.05 neither. From 5 up
    // nothing is touched, as ShowTurn has already put both out.
    if (remainingTime < TimerFlashEndTimePosition) {
        _timerFlashObject->SetActive(false);
        if (remainingTime < BoardFlashEndTimePosition) _boardFlashObject->SetActive(false);
    } else if (remainingTime < FlashTimerAlertTimePosition) {
        _timerFlashObject->SetActive(true);
        _boardFlashObject->SetActive(true);
    }
}

void TimerViewController::UpdateTimerTextByTime(float remainingTime) {
    const bool showsDigit = remainingTime < LeftTimeAlertTimePosition;
    _timerTurnText->Object().SetActive(remainingTime > LeftTimeAlertTimePosition);
    _timeLeftTextObject->SetActive(showsDigit);
    if (showsDigit)
        _timerTimeLeftText->SetText(std::to_string(static_cast<int>(std::floor(remainingTime))).substr(0, 1));

    // Starts one pulse per turn, with a beat for each second begun. A first tick at 3.98 gives 4
    // beats; after a late sync to 2.3 it gives 3.
    if (remainingTime < PulseTimePosition && !std::exchange(_isTimerBelowToThree, true)) {
        PulseTimeLeftText(static_cast<int>(std::ceil(remainingTime)));
    }
}

void TimerViewController::PulseTimeLeftText(int beats) {
    _pulse = Sequence(*this)
                 .Append(TweenFontSize(_timerTimeLeftText, PulseSize, PulseHalfDuration))
                 .Join(TweenColor(_timerTimeLeftText, PulseColor, PulseHalfDuration))
                 .Append(TweenFontSize(_timerTimeLeftText, DigitSize, PulseHalfDuration))
                 .Insert(PulseWhiteningTime, TweenColor(_timerTimeLeftText, Color::White(), PulseHalfDuration))
                 .Loops(beats);
}

void TimerViewController::ShowTurn() {
    _timerSliderGradientImage->SetSprite(_isPlayerTurn ? _playerTimeSliderSprite : _rivalTimeSliderSprite);
    _timerSliderMaskImage->SetFillOrigin(_isPlayerTurn ? FillOrigin::Left : FillOrigin::Right);
    _timerTurnText->SetKey(TurnTextKey(_isPlayerTurn));
    ResetTimeLeftText();
}

void TimerViewController::ResetTimeLeftText() {
    // The tweens are stopped before the values are restored, or they would overwrite them on their
    // next step.
    _blink.Kill();
    _timerTurnText->Object().SetLocalScale(1);
    _timerTurnText->Object().SetActive(true);

    _pulse.Kill();
    _isTimerBelowToThree = false;
    _timerTimeLeftText->SetFontSize(DigitSize);
    _timerTimeLeftText->SetColor(Color::White());
    _timeLeftTextObject->SetActive(false);

    _boardFlashObject->SetActive(false);
    _timerFlashObject->SetActive(false);
}

} // namespace Game::Screens
