/*
 * Finds the effect row of a special piece, and instantiates the asset's reading once.
 */
#include "client/app/data/vfx_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"
#include "platform/core/json.h"

namespace Game::Containers {

SpecialPieceVfxProperties VfxVariables::GetSpecialPieceProperty(SpecialPieceType type) const {
    using Row = Containers::SpecialPieceVfxProperties;
    // The row is returned as a copy, so the caller's values do not follow later changes to the
    // asset.
    if (const Row* row = FindRow(SpecialPieceVfxProperties, &Row::SpecialPieceType, type)) return *row;

    Report(Severity::Error, fmt::format("Special piece type {} not present in dictionary.", type));
    return {};
}

DEFINE_OUT_OF_LINE_READER(VfxVariables);

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::VfxVariables>;
