#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "client/ladder/reward_picture.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Ladder {

enum class CheckpointState { Upcoming, Claimable, Claimed };

/// A reward's card beside its marker on the track. The card stays hidden until it is given a reward.
class LadderCheckpointViewController final : public Component {
public:
    /// Comes before the reward.
    void SetStep(int trophy, CheckpointState state);
    void SetStyle(int studioId);

    void SetCoin(const LadderCoinRewardModel& reward);
    void SetBooster(const LadderBoosterRewardModel& reward);
    void SetFeature(const LadderFeatureRewardModel& reward);

private:
    /// The card has all its pictures twice: large until the reward is claimed, and small from then on.
    struct PictureSet {
        Image& RarityCard;
        Image& RarityCardIcon;
        Image& GoldIcon;
        Image& FeatureIcon;
        Text& Amount;

        void Hide() const;
        void Tint(Color color) const;
        void ShowAmount(const std::string& amount) const;
    };

    PictureSet LargeSet() const;
    PictureSet SmallSet() const;
    /// Shows the card in its state with every picture hidden, and gives the set that suits that state.
    PictureSet ShowCard(std::string headerKey);

    RECORD(LadderCheckpointViewController, Component);
    FIELD(Handle<SceneObject>, _card);
    FIELD(Handle<Image>, _banner);
    FIELD(Handle<Image>, _linear);
    FIELD(Handle<Text>, _headerText);

    FIELD(Handle<Image>, _boosterRarityCardLarge);
    FIELD(Handle<Image>, _boosterRarityCardIconLarge);
    FIELD(Handle<Image>, _goldIconLarge);
    FIELD(Handle<Image>, _featureIconLarge);
    FIELD(Handle<Text>, _largeAmountText);

    FIELD(Handle<Image>, _boosterRarityCardSmall);
    FIELD(Handle<Image>, _boosterRarityCardIconSmall);
    FIELD(Handle<Image>, _goldIconSmall);
    FIELD(Handle<Image>, _featureIconSmall);
    FIELD(Handle<Text>, _passiveAmountText);

    FIELD(Handle<SceneObject>, _claimButtonParent);
    /// The light behind a reward that waits to be claimed.
    FIELD(Handle<SceneObject>, _shine);
    FIELD(Handle<SceneObject>, _pastOverlay);
    FIELD(Color, _pastColor);
    FIELD(Handle<SceneObject>, _upcomingOverlay);
    FIELD(Color, _upcomingColor);
    FIELD(Handle<Text>, _stepTrophyText);
    FIELD(Handle<SceneObject>, _stepCheckmark);

    CheckpointState _state = CheckpointState::Upcoming;
};

} // namespace Game::Ladder
