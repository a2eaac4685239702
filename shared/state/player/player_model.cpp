#include "shared/state/player/player_model.h"

#include <fmt/format.h>

namespace ZQ::Tessaro::Shared {

std::string PlayerModel::ToString() const {
    const auto& booster = SelectedBoosterModel.value();
    std::string text = fmt::format("**Player {} -- Score: {} -- RemainingMove: {}\n", UserId, Score, RemainingMove);
    text += fmt::format(" -Booster=> {} - charge: {}\n", booster.BoosterType, booster.CurrentCharge);
    for (const auto& tool : SelectedTools.value()) {
        text += fmt::format(" -Tool=> {} - is used: {}\n", tool.ToolType, tool.IsUsed ? "True" : "False");
    }
    return text;
}

} // namespace ZQ::Tessaro::Shared
