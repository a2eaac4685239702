#pragma once

#include <vector>

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"

namespace Game::Screens {

/// The picture of an amount of gold, from this many coins on.
struct CoinSpriteModel {
    RECORD(CoinSpriteModel);
    FIELD(Platform::Engine::Sprite, Sprite);
    FIELD(int, MinCoinAmount);
};

/// Ever larger heaps of coins.
class CoinSpriteCollection : public Containers::SingletonDataAsset<CoinSpriteCollection> {
public:
    /// Empty for an amount below the smallest heap.
    Sprite GetCoinSprite(int amount) const;

    /// Raises an entry that is not above the one before it.
    void AfterRead();

    RECORD(CoinSpriteCollection);

private:
    FIELD(std::vector<CoinSpriteModel>, _coinSprites);
};

} // namespace Game::Screens
