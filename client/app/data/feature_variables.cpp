/*
 * Finds a feature's picture by its type, and instantiates the asset's reading once for all
 * callers.
 */
#include "client/app/data/feature_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"

namespace Game::Containers {

const FeatureSpritesModel* FeatureVariables::GetSpriteModelForFeature(FeatureType type) const {
    // The pointer leads into the asset's own vector, so changing that vector can invalidate it.
    const auto* row = FindRow(FeatureSprites, &FeatureSpritesModel::FeatureType, type);
    if (!row) Report(Severity::Error, fmt::format("Feature sprite for {} is not available in dictionary.", type));
    return row;
}

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::FeatureVariables>;
