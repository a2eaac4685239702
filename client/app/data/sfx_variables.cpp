/*
 * Finds the sound row of a special piece, and instantiates the asset's reading once.
 */
#include "client/app/data/sfx_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"

namespace Game::Containers {

SpecialPieceSfxProperties SfxVariables::GetSfxPropertyBySpecialPieceType(SpecialPieceType type) const {
    using Row = Containers::SpecialPieceSfxProperties;
    // Inside the class the field hides the type of the same name, hence the alias `Row`.
    if (const Row* row = FindRow(SpecialPieceSfxProperties, &Row::SpecialPieceType, type)) return *row;

    Report(Severity::Error, "Special piece type key not present in dictionary.");
    return {};
}

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::SfxVariables>;
