/*
 * Writes a player as several lines of text, the booster before the tools, and defines the codec.
 */
#include "shared/state/player/player_model.h"

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/truth_text.h"

namespace ZQ::Tessaro::Shared {

std::string PlayerModel::ToString() const {
    const auto& booster = SelectedBoosterModel.value();
    std::string text = fmt::format("**Player {} -- Score: {} -- RemainingMove: {}\n", UserId, Score, RemainingMove);
    text += fmt::format(" -Booster=> {} - charge: {}\n", booster.BoosterType, booster.CurrentCharge);
    // An empty list adds no lines, whereas an absent one throws `std::bad_optional_access`, as an
    // absent booster does above.
    for (const auto& tool : SelectedTools.value()) {
        text += fmt::format(" -Tool=> {} - is used: {}\n", tool.ToolType, Platform::TruthText(tool.IsUsed));
    }
    return text;
}

DEFINE_OUT_OF_LINE_CODEC(PlayerModel);

} // namespace ZQ::Tessaro::Shared
