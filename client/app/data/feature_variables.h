#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"
#include "shared/state/rewards/reward_type.h"

namespace Game::Containers {

/// The picture of a feature that the ladder unlocks.
struct FeatureSpritesModel {
    RECORD(FeatureSpritesModel);
    FIELD(ZQ::Tessaro::Shared::FeatureType, FeatureType);
    FIELD(Sprite, FeatureSprite);
};

/// How the features look.
struct FeatureVariables : SingletonDataAsset<FeatureVariables> {
    /// A feature without a row is logged, and gives null.
    const FeatureSpritesModel* GetSpriteModelForFeature(FeatureType type) const;

    RECORD(FeatureVariables);
    FIELD(std::vector<FeatureSpritesModel>, FeatureSprites);
};

} // namespace Game::Containers
