/*
 * Finds how a booster or a rarity looks by searching the asset's rows for a matching key. A
 * missing sprite row gives null, while a missing effect path throws.
 */
#include "client/app/data/booster_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"
#include "platform/core/json.h"

namespace Game::Containers {

const BoosterSpritesModel* BoosterVariables::GetSpriteModelForBooster(BoosterType type) const {
    return FindRow(BoosterSprites, &BoosterSpritesModel::BoosterType, type);
}

const BoosterRaritySpritesModel* BoosterVariables::GetRaritySpriteForBooster(RarityType rarity) const {
    // The qualifier is needed because the class has a field of the same name, which hides the row
    // type here.
    return FindRow(BoosterRaritySpritesModel, &Containers::BoosterRaritySpritesModel::RarityType, rarity);
}

const std::string& BoosterVariables::GetVfxPathByBoosterType(BoosterType type) const {
    const auto* row = FindRow(BoosterVfxPaths, &BoosterVfxPathModel::BoosterType, type);
    if (!row) throw std::out_of_range(fmt::format("There is no effect for the booster {}.", type));
    // The reference points into the asset's row, so it must not outlive that row.
    return row->TemplatePath;
}

DEFINE_OUT_OF_LINE_READER(BoosterVariables);

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::BoosterVariables>;
