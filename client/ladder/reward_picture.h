#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "platform/engine/render/sprite.h"
#include "shared/state/ladder/ladder_reward_model.h"

namespace Game::Ladder {

/// How a reward looks. A sprite that the data lacks is empty, and draws nothing.
struct RewardPicture {
    Sprite Icon;
    /// The card of its rarity, on which a booster lies.
    std::optional<Sprite> Card;
};

/// Coins, boosters and features have one; for anything else it is empty.
RewardPicture PictureOf(Platform::Engine::Engine& engine, const LadderRewardModel& reward);

} // namespace Game::Ladder
