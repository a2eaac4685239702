#pragma once

#include "client/app/tween/tween_chain.h"
#include "client/match/simulation/effect_targets.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// One player's score. Arriving points gather on a handle beside it, which hands them over once no more come.
class ScoreBoardViewController final : public Component, public Gameplay::IScoreBoardView {
public:
    /// What the next handover counts to.
    void SetTotalScore(int totalScore) { _totalScore = totalScore; }
    void IncreaseScoreHandle(int points);
    /// Begins the handover without waiting for more points.
    void HideScoreHandleAnimationImmediately();

    SceneObject& GetScoreHandleTransform() const override { return _handleScoreText->Object(); }

private:
    void OnCreate() override;
    void ShowCurrentScore(int score);
    void ShowHandleScore(int score);
    Tween CountHandleTo(int score, float seconds);
    float CountingDuration(int points, float shortest) const;
    void HideHandle();

    RECORD(ScoreBoardViewController, Component);
    FIELD(Handle<Text>, _scoreText);
    FIELD(Handle<RectTransform>, _handleScoreRect);
    FIELD(Handle<Text>, _handleScoreText);
    /// Seconds for each point.
    FIELD(float, _scoreScrambleDuration, 0.05f);
    FIELD(float, _handleDisappearDelayTime, 1);

    int _totalScore = 0;
    /// The two numbers on the screen.
    int _currentScore = 0;
    int _handleScore = 0;
    /// What has arrived since the last handover.
    int _tempScore = 0;

    Common::TweenChain _tweenChain{*this};
    Tween _increaseHandleScoreSequence;
    Task _handleTimer;
    Tween _handover;
};

} // namespace Game::Screens
