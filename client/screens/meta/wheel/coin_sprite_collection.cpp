/*
 * Picks the coin picture for an amount by binary search, which needs the minimums in rising order;
 * AfterRead brings them into it.
 */
#include "client/screens/meta/wheel/coin_sprite_collection.h"

#include <algorithm>

#include "client/app/data/singleton_data_asset_instance.h"

namespace Game::Screens {

Sprite CoinSpriteCollection::GetCoinSprite(int amount) const {
    if (_coinSprites.empty()) Report(Severity::Error, "No coin sprites are set! Returning null.");

    // Finds the first heap that is too large and steps back one. With minimums 1, 50 and 100, an
    // amount of 99 gives the second heap, and 0 gives none.
    const auto tooLarge = std::ranges::upper_bound(_coinSprites, amount, {}, &CoinSpriteModel::MinCoinAmount);
    return tooLarge == _coinSprites.begin() ? Sprite() : std::prev(tooLarge)->Sprite;
}

void CoinSpriteCollection::AfterRead() {
    for (std::size_t index = 1; index < _coinSprites.size(); ++index) {
        int& amount = _coinSprites.at(index).MinCoinAmount;
        // Compares with the entry before, itself already raised: 10, 5, 5 becomes 10, 11, 12.
        amount = std::max(amount, _coinSprites.at(index - 1).MinCoinAmount + 1);
    }
}

} // namespace Game::Screens

template class Game::Containers::SingletonDataAsset<Game::Screens::CoinSpriteCollection>;
