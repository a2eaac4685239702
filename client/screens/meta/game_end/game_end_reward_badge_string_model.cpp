/*
 * Turns one reward line into the short texts of its gold and trophy badges, each an operator sign
 * followed by a number.
 */
#include "client/screens/meta/game_end/game_end_reward_badge_string_model.h"

#include <stdexcept>

namespace Game::Screens {
namespace {

std::string ConvertOperatorToString(OperatorType operatorType) {
    switch (operatorType) {
        case OperatorType::None: return "";
        case OperatorType::Sum: return "+";
        case OperatorType::Subtract: return "-";
        case OperatorType::Multiply: return "x";
        case OperatorType::Divide: return "/";
        case OperatorType::PercentAdd: return "+%";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw std::out_of_range(fmt::format("operatorType is out of range: {}", operatorType));
}

} // namespace

GameEndRewardBadgeStringModel GameEndRewardBadgeStringModel::GenerateBadgeStrings(const PlayerRewardItemModel& item) {
    GameEndRewardBadgeStringModel texts;
    if (item.EconomyReward) {
        texts.GoldBadgeString = ConvertOperatorToString(item.EconomyOperatorType);
        // The reward decides whether there is a text, but the number comes from EconomyValue:
        // Multiply with 2 gives "x2", and without a value just "x".
        if (item.EconomyValue) texts.GoldBadgeString += std::to_string(item.EconomyValue->Gold);
    }
    if (item.ProgressReward) {
        texts.TrophyBadgeString =
            ConvertOperatorToString(item.ProgressOperatorType) + std::to_string(item.ProgressReward->Trophy);
    }
    return texts;
}

} // namespace Game::Screens
