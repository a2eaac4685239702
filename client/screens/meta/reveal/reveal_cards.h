#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "shared/state/boosters/booster_model.h"
#include "shared/state/rewards/reward_type.h"

namespace Game::Screens {

// The cards of the single panel. Each swells out of the burst, and then its labels pop up in turn.

class RevealObjectBoosterCardViewController final : public Component {
public:
    /// An amount of 0 is not shown.
    void Show(const BoosterModel& booster, int amount);

private:
    RECORD(RevealObjectBoosterCardViewController, Component);
    FIELD(Handle<Image>, _rarityBackground);
    FIELD(Handle<Image>, _boosterImage);
    FIELD(Handle<SceneObject>, _nameHolder);
    FIELD(Handle<Text>, _nameText);
    FIELD(Handle<SceneObject>, _amountHolder);
    FIELD(Handle<Text>, _amountText);
};

class RevealObjectCurrencyRewardViewController final : public Component {
public:
    void Show(int amount);

private:
    RECORD(RevealObjectCurrencyRewardViewController, Component);
    FIELD(Handle<Image>, _coinImage);
    FIELD(Handle<SceneObject>, _amountHolder);
    FIELD(Handle<Text>, _amountText);
};

class RevealObjectFeatureRewardViewController final : public Component {
public:
    void Show(FeatureType feature);

private:
    RECORD(RevealObjectFeatureRewardViewController, Component);
    FIELD(Handle<Image>, _featureIcon);
    FIELD(Handle<SceneObject>, _nameHolder);
    FIELD(Handle<Text>, _nameText);
};

} // namespace Game::Screens
