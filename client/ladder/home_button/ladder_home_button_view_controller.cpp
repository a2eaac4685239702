/*
 * Turns a LadderSummary into slider, text and badge. Show clears the badges, then brings back the
 * one that the summary names, so it can be called again and again.
 */
#include "client/ladder/home_button/ladder_home_button_view_controller.h"

#include "platform/engine/scene/scene_object.h"

namespace Game::Ladder {
namespace {

/// An empty slider would look broken.
constexpr float StartingFill = 0.1f;

} // namespace

void LadderHomeButtonViewController::Show(const LadderSummary& summary) {
    Reset();
    SetSliderText(summary.Trophy, summary.NextStudioTrophy);
    // A fill of 0 is drawn as 0.1, while 0.05 stays as it is.
    _slider->SetValue(summary.Fill > 0 ? summary.Fill : StartingFill);

    switch (summary.Badge) {
        case LadderBadge::None: return;
        case LadderBadge::NextReward:
            // Summarize sets this badge and ClaimReward only along with a reward; value() would
            // throw without one.
            return SetRewardPopup(*_nextRewardBadge, summary.RewardPosition, summary.Reward.value());
        case LadderBadge::ClaimReward:
            return SetRewardPopup(*_claimRewardBadge, summary.RewardPosition, summary.Reward.value());
        case LadderBadge::MultipleRewards: return SetMultipleRewardsPopup(summary.UnclaimedCount, summary.Reward);
    }
}

void LadderHomeButtonViewController::Reset() {
    for (const auto& badge : {_claimRewardBadge, _nextRewardBadge, _multipleRewardsBadge}) badge->Hide();
}

void LadderHomeButtonViewController::SetSliderText(int myTrophy, std::optional<int> targetTrophy) {
    // Reads "120/300", or "120/-" when no studio is left to reach.
    _sliderText->SetText(fmt::format("{}/{}", myTrophy, targetTrophy ? std::to_string(*targetTrophy) : "-"));
}

void LadderHomeButtonViewController::SetRewardPopup(HomeLadderBadgeViewController& badge, float position,
                                                    const LadderRewardModel& reward) {
    // On a slider 400 wide, position 0.25 puts the badge at 100. This comes before Initialize,
    // whose animation keeps the X it finds.
    badge.SetHorizontalPosition(RectTransform::Of(_slider->Object()).Size().X * position);
    badge.Initialize(PictureOf(GetEngine(), reward));
}

void LadderHomeButtonViewController::SetMultipleRewardsPopup(int count,
                                                             const std::optional<LadderRewardModel>& reward) {
    _rewardCounterText->SetText(std::to_string(count));
    const bool isBooster = reward && RewardTypeOf(*reward) == LadderRewardType::Booster;
    // Only a booster replaces the picture; for another reward, or none, the badge keeps its own.
    _multipleRewardsBadge->Initialize(isBooster ? std::optional(PictureOf(GetEngine(), *reward)) : std::nullopt);
}

} // namespace Game::Ladder
