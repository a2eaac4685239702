/*
 * Finds a country's flag with a logged fallback, and instantiates the asset's reading once.
 */
#include "client/app/data/flag_container.h"

#include "client/app/data/singleton_data_asset_instance.h"

namespace Game::Containers {

const FlagSpritesModel& FlagContainer::GetSpriteModelForFlag(Country::CountryCode code) const {
    if (const auto* row = FindRow(_flagSprites, &FlagSpritesModel::CountryCode, code)) return *row;

    Report(Severity::Warning, fmt::format("Flag sprite for {} is not available in dictionary.", code));
    // The fallback is the first row, read with `at(0)`, so an asset without flags throws here.
    return Fallback();
}

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::FlagContainer>;
