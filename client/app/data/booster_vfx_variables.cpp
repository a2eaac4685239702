/*
 * Looks up how long a booster's hit pieces stay, from the rows of an asset whose template is
 * instantiated here.
 */
#include "client/app/data/booster_vfx_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"

namespace Game::Containers {

float BoosterVfxVariables::GetBoosterDisposeDelay(BoosterType type) const {
    const auto* row = FindRow(BoosterProperties, &BoosterVfxProperties::BoosterType, type);
    if (row) return row->PieceDisposeDelay;

    Report(Severity::Error, fmt::format("Special piece type {} not present in dictionary.", type));
    // A row that holds 0 gives the same result; only the log tells them apart.
    return 0;
}

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::BoosterVfxVariables>;
