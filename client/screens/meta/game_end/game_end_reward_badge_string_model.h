#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "shared/state/rewards/player_reward_model.h"

namespace Game::Screens {

/// What the two badges of a bonus say: "+5", "x2". An empty text means no badge.
struct GameEndRewardBadgeStringModel {
    /// Throws for an unknown operator.
    static GameEndRewardBadgeStringModel GenerateBadgeStrings(const PlayerRewardItemModel& item);

    std::string GoldBadgeString;
    std::string TrophyBadgeString;
};

} // namespace Game::Screens
