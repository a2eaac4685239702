/*
 * Turns a reward into the pictures and text of a wheel slot, with one display for coins and one
 * for boosters.
 */
#include "client/screens/meta/wheel/winners_wheel_reward_displays.h"

#include "client/screens/meta/booster_shop/booster_looks.h"
#include "client/screens/meta/wheel/coin_sprite_collection.h"

namespace Game::Screens {

void WinnersWheelCoinRewardDisplay::DisplayReward(const RewardModel& reward) {
    // std::get throws std::bad_variant_access on a mismatch, before the image or text has changed.
    const int count = std::get<CoinRewardModel>(reward).Count;
    _coinImage->SetSprite(CoinSpriteCollection::Instance(GetEngine()).GetCoinSprite(count));
    _infoText->SetText(std::to_string(count));
}

void WinnersWheelBoosterRewardDisplay::DisplayReward(const RewardModel& reward) {
    const auto& booster = std::get<BoosterRewardModel>(reward);
    _boosterImage->SetSprite(BoosterEmblem(GetEngine(), booster.BoosterType));
    _cardImage->SetSprite(RarityCard(GetEngine(), booster.BoosterRarity));
    // Three boosters read "x3", while coins show the bare number.
    _infoText->SetText(fmt::format("x{}", booster.Count));
}

} // namespace Game::Screens
