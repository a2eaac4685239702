/*
 * Animates a reward badge through standing up, hopping and, if so configured, sitting down.
 * Initialize picks the picture and starts the first stage, and each stage starts the next when it
 * completes. They all keep their sequence in _animation, which lets Hide or a new start kill
 * whichever is running.
 */
#include "client/ladder/home_button/home_ladder_badge_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Ladder {
namespace {

constexpr float PauseSeconds = 0.1f;

constexpr float RiseSeconds = 1.25f;
constexpr float PopInSeconds = 0.15f;
// Counted from the start of the sequence, not from the step before.
constexpr float LabelStartSeconds = 0.6f;

constexpr float RestSeconds = 2;
constexpr int Hops = 3;
constexpr float HopHeight = 25;
// Half a hop goes up and half comes down, so three hops take 3 seconds, and 7 with the rest on
// either side.
constexpr float HalfHopSeconds = 0.5f;

constexpr float PopOutSeconds = 0.1f;
constexpr float LastPauseSeconds = 0.15f;
constexpr float ShrinkSeconds = 0.5f;

} // namespace

void HomeLadderBadgeViewController::OnLoaded() {
    // The resting height is read once, before any hop moves the badge, and each hop returns to it.
    _yAxisPosition = RectTransform::Of(Object()).AnchoredPosition().Y;
}

void HomeLadderBadgeViewController::Initialize(const std::optional<RewardPicture>& reward) {
    // Having a card is what marks a reward as a booster.
    const bool isBooster = reward && reward->Card;
    if (isBooster) _boosterCardBackground->SetSprite(*reward->Card);
    if (reward) (isBooster ? _boosterCardIcon : _baseRewardIcon)->SetSprite(reward->Icon);

    _baseRewardIcon->Object().SetActive(!isBooster);
    _boosterCardBackground->Object().SetActive(isBooster);
    // Remembered because standing up and sitting down scale only the part that is shown.
    _rewardPart = isBooster ? _boosterCardBackground : _baseRewardIcon;
    Object().SetActive(true);
    StandUpAnimation();
}

void HomeLadderBadgeViewController::Hide() {
    _animation.Kill();
    Object().SetActive(false);
}

void HomeLadderBadgeViewController::SetHorizontalPosition(float x) {
    RectTransform::Of(Object()).SetAnchoredPosition({x, _yAxisPosition});
}

void HomeLadderBadgeViewController::StandUpAnimation() {
    _animation.Kill();
    // Keeps X but puts Y back to rest, since a hop killed midway leaves the badge too high.
    SetHorizontalPosition(RectTransform::Of(Object()).AnchoredPosition().X);
    for (SceneObject* part : {&Object(), &*_label, &_rewardPart->Object()}) part->SetLocalScale(0);

    // The badge grows from 0.1 to 1.35 seconds and the reward pops in at 1.45. The label is
    // inserted at 0.6, while the badge is still growing.
    _animation = Sequence(*this)
                     .AppendInterval(PauseSeconds)
                     .Append(TweenScale(*this, 1, RiseSeconds))
                     .AppendInterval(PauseSeconds)
                     .Append(TweenScale(_rewardPart, 1, PopInSeconds))
                     .AppendInterval(PauseSeconds)
                     .Insert(LabelStartSeconds, TweenScale(_label, 1, PopInSeconds))
                     .Ease(Ease::InOutBack)
                     .OnComplete([this] { IdleAnimation(); });
}

void HomeLadderBadgeViewController::IdleAnimation() {
    const Sequence idle = Sequence(*this).Ease(Ease::OutQuad).AppendInterval(RestSeconds);
    for (int hop = 0; hop < Hops; ++hop) {
        idle.Append(TweenAnchoredY(*this, _yAxisPosition + HopHeight, HalfHopSeconds))
            .Append(TweenAnchoredY(*this, _yAxisPosition, HalfHopSeconds));
    }
    idle.AppendInterval(RestSeconds);
    _animation = _sitsDown ? idle.OnComplete([this] { SitDownAnimation(); }) : idle.LoopForever();
}

// Ends with the badge at scale zero but still active; StandUpAnimation can raise it again.
void HomeLadderBadgeViewController::SitDownAnimation() {
    _animation = Sequence(*this)
                     .Append(TweenScale(_rewardPart, 0, PopOutSeconds))
                     .AppendInterval(PauseSeconds)
                     .Append(TweenScale(_label, 0, PopOutSeconds))
                     .AppendInterval(LastPauseSeconds)
                     .Append(TweenScale(*this, 0, ShrinkSeconds))
                     .Ease(Ease::InSine);
}

} // namespace Game::Ladder
