/*
 * Chooses the sprites for a reward by the alternative that its variant holds, and reads them from
 * the booster and feature data of the engine.
 */
#include "client/ladder/reward_picture.h"

#include "client/app/data/booster_variables.h"
#include "client/app/data/feature_variables.h"

namespace Game::Ladder {

RewardPicture PictureOf(Platform::Engine::Engine& engine, const LadderRewardModel& reward) {
    const auto& boosters = Containers::BoosterVariables::Instance(engine);
    if (std::holds_alternative<LadderCoinRewardModel>(reward)) return {.Icon = boosters.GetGoldSprite()};

    if (const auto* booster = std::get_if<LadderBoosterRewardModel>(&reward)) {
        // Each lookup may come back null, and each falls back on its own, so a booster without an
        // emblem can still show its card. A booster's Card is therefore set in either case, if
        // only to an empty sprite.
        const auto* emblem = boosters.GetSpriteModelForBooster(booster->BoosterType);
        const auto* card = boosters.GetRaritySpriteForBooster(booster->BoosterRarity);
        return {.Icon = emblem ? emblem->SelectionActive : Sprite(), .Card = card ? card->RaritySprite : Sprite()};
    }
    if (const auto* feature = std::get_if<LadderFeatureRewardModel>(&reward)) {
        const auto* row = Containers::FeatureVariables::Instance(engine).GetSpriteModelForFeature(feature->FeatureType);
        return {.Icon = row ? row->FeatureSprite : Sprite()};
    }
    return {};
}

} // namespace Game::Ladder
