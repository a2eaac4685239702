#include "client/app/data/feature_variables.h"

namespace Game::Containers {

const FeatureSpritesModel* FeatureVariables::GetSpriteModelForFeature(FeatureType type) const {
    const auto* row = FindRow(FeatureSprites, &FeatureSpritesModel::FeatureType, type);
    if (!row) Report(Severity::Error, fmt::format("Feature sprite for {} is not available in dictionary.", type));
    return row;
}

} // namespace Game::Containers
