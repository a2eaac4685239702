#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"
#include "shared/state/culture/country_code.h"

namespace Game::Containers {

/// One country's flag.
struct FlagSpritesModel {
    RECORD(FlagSpritesModel);
    FIELD(Country::CountryCode, CountryCode);
    FIELD(Sprite, FlagSprite);
};

/// The flags that the game can show.
class FlagContainer : public SingletonDataAsset<FlagContainer> {
public:
    /// A country without a flag is logged, and gets the fallback.
    const FlagSpritesModel& GetSpriteModelForFlag(Country::CountryCode code) const;
    const FlagSpritesModel& Fallback() const { return _flagSprites.at(0); }

private:
    RECORD(FlagContainer);
    FIELD(std::vector<FlagSpritesModel>, _flagSprites);
};

} // namespace Game::Containers
