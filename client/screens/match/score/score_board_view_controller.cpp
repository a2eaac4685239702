/*
 * Shows a score and, beside it, a handle on which new points are counted up. Each arrival restarts
 * a timer; when it runs out, one sequence counts the score to the total and the handle down to
 * nothing. The total is set from outside, so it must be there before the handover starts.
 */
#include "client/screens/match/score/score_board_view_controller.h"

#include <algorithm>

#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float ShortestCountUp = 0.05f;
constexpr float ShortestHandover = 0.25f;
constexpr float LongestCount = 1;

} // namespace

void ScoreBoardViewController::OnCreate() {
    ShowCurrentScore(0);
    ShowHandleScore(0);
    HideHandle();
}

void ScoreBoardViewController::IncreaseScoreHandle(int points) {
    // Its end empties the handle, and would take these points with it.
    _handover.Complete();
    _tempScore += points;

    _increaseHandleScoreSequence.Kill();
    // Counts to all that has gathered, but at the pace of the new points: 3 and then 4 points aim
    // at 7, and the second count is timed for 4.
    _increaseHandleScoreSequence = CountHandleTo(_tempScore, CountingDuration(points, ShortestCountUp));
    _tweenChain.AddAndPlay(_increaseHandleScoreSequence);

    _handleTimer.Stop();
    _handleTimer = After(*this, Seconds(_handleDisappearDelayTime), [this] { HideScoreHandleAnimationImmediately(); });
}

void ScoreBoardViewController::HideScoreHandleAnimationImmediately() {
    _increaseHandleScoreSequence.Kill();
    // A second call replaces the running handover and goes on from the numbers on the screen.
    _handover.Kill();
    _handleTimer.Stop();

    const float seconds = CountingDuration(_handleScore, ShortestHandover);
    const auto showTotal = [this](int score) { ShowCurrentScore(score); };
    _handover = Sequence(*this)
                    .Append(TweenValue(*this, _currentScore, _totalScore, seconds, showTotal))
                    .Join(CountHandleTo(0, seconds))
                    .OnComplete([this] { HideHandle(); });
}

void ScoreBoardViewController::ShowCurrentScore(int score) {
    _currentScore = score;
    _scoreText->SetText(std::to_string(score));
}

void ScoreBoardViewController::ShowHandleScore(int score) {
    _handleScore = score;
    _handleScoreText->SetText(std::to_string(score));
    // It stands for points that were added, so it is out of sight while a count passes through nothing.
    _handleScoreRect->Object().SetActive(score > 0);
}

Tween ScoreBoardViewController::CountHandleTo(int score, float seconds) {
    return TweenValue(
        *this, [this] { return _handleScore; }, score, seconds, [this](int shown) { ShowHandleScore(shown); });
}

float ScoreBoardViewController::CountingDuration(int points, float shortest) const {
    // At 0.05 s a point, 10 points take 0.5 s and 30 are cut from 1.5 s to 1 s; a handover of 2
    // points takes 0.25 s instead of 0.1 s.
    return std::clamp(_scoreScrambleDuration * static_cast<float>(points), shortest, LongestCount);
}

void ScoreBoardViewController::HideHandle() {
    _handleScoreRect->Object().SetActive(false);
    // The next points start a new sum from 0.
    _tempScore = 0;
}

} // namespace Game::Screens
