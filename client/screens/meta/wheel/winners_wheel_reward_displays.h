#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "shared/state/rewards/reward_models.h"

namespace Game::Screens {

/// A prize as a slot of the wheel shows it.
class WinnersWheelRewardDisplayBase : public Component {
public:
    /// Throws for a reward of another kind than its own.
    virtual void DisplayReward(const RewardModel& reward) = 0;

    RECORD(WinnersWheelRewardDisplayBase, Component);

protected:
    FIELD(Handle<Text>, _infoText);
};

class WinnersWheelCoinRewardDisplay final : public WinnersWheelRewardDisplayBase {
    void DisplayReward(const RewardModel& reward) override;

    RECORD(WinnersWheelCoinRewardDisplay, WinnersWheelRewardDisplayBase);
    FIELD(Handle<Image>, _coinImage);
};

class WinnersWheelBoosterRewardDisplay final : public WinnersWheelRewardDisplayBase {
    void DisplayReward(const RewardModel& reward) override;

    RECORD(WinnersWheelBoosterRewardDisplay, WinnersWheelRewardDisplayBase);
    FIELD(Handle<Image>, _boosterImage);
    FIELD(Handle<Image>, _cardImage);
};

} // namespace Game::Screens
