/*
 * Presents a finished summary and decides nothing about the ladder itself, since the choice of
 * badge, its reward and its place arrive with the summary. Show is the one way in and redraws
 * everything; the private methods are its steps.
 */
#pragma once

#include "client/ladder/home_button/home_ladder_badge_view_controller.h"
#include "client/ladder/home_button/ladder_summary.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/text.h"

namespace Game::Ladder {

/// A slider that fills towards the next studio, with at most one badge above it.
class LadderHomeButtonViewController final : public Component {
public:
    void Show(const LadderSummary& summary);

private:
    void Reset();
    void SetSliderText(int myTrophy, std::optional<int> targetTrophy);
    // The position is a share of the slider's width, not a distance.
    void SetRewardPopup(HomeLadderBadgeViewController& badge, float position, const LadderRewardModel& reward);
    void SetMultipleRewardsPopup(int count, const std::optional<LadderRewardModel>& reward);

    RECORD(LadderHomeButtonViewController, Component);
    FIELD(Handle<Text>, _sliderText);
    FIELD(Handle<Slider>, _slider);
    FIELD(Handle<HomeLadderBadgeViewController>, _claimRewardBadge);
    FIELD(Handle<HomeLadderBadgeViewController>, _nextRewardBadge);
    FIELD(Handle<HomeLadderBadgeViewController>, _multipleRewardsBadge);
    FIELD(Handle<Text>, _rewardCounterText);
};

} // namespace Game::Ladder
