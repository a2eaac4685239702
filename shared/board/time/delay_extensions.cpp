/*
 * Works out how long the board's animations take, from a match group or a set of falling pieces
 * and the configured delays. Effects of a group overlap, so the longest counts and not their sum.
 */
#include "shared/board/time/delay_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "shared/state/game/delay_definitions.h"
#include "shared/state/match/match_group_model.h"

namespace ZQ::Tessaro::SharedSimulation {

float DelayExtensions::GetMatchGroupDelay(const MatchGroupModel& group, const DelayDefinitions& delays) {
    // This is the lower bound: a group without effects still takes MatchDelay.
    float longest = delays.MatchDelay;
    if (group.SpecialPiecesDestroyInfos) {
        for (const SpecialPieceDestroyInfo& effect : *group.SpecialPiecesDestroyInfos) {
            // A higher order starts later. With 0.1 per order, an effect of 0.5 at order 3 ends at
            // 0.3 + 0.5 = 0.8.
            const float start = delays.VfxDelayPerOrder * static_cast<float>(effect.Order);
            longest = std::max(longest, start + delays.GetDelayForSpecialPieceType(effect.DestroyedPieceType));
        }
    }
    if (const auto& combo = group.SpecialPieceComboDestroyInfo) {
        longest = std::max(longest, delays.GetDelayForSpecialPieceCombo(combo->ComboPieceTypes));
    }
    return longest + GetMatchGroupBaseDelay(group, delays);
}

float DelayExtensions::GetMatchGroupBaseDelay(const MatchGroupModel& group, const DelayDefinitions& delays) {
    const auto* tool = std::get_if<ToolMatchCreationInfo>(&group.CreationInfo);
    // Any other tool falls through to the booster test, finds none and yields 0.
    if (tool && tool->ToolType == ToolType::Hammer) return delays.GetDelayForTools(ToolType::Hammer);

    const auto* booster = std::get_if<BoosterMatchCreationInfo>(&group.CreationInfo);
    return booster ? delays.GetDelayForBooster(booster->BoosterType) : 0;
}

float DelayExtensions::GetGravityDelay(std::span<const ServerEntity> fallingPieces, const DelayDefinitions& delays) {
    // std::ranges::max requires a non-empty range, so the empty case must be turned away first.
    if (fallingPieces.empty()) throw std::invalid_argument("The delay of a fall needs a falling piece.");

    const auto orderOf = [](const ServerEntity& piece) { return piece.fallPath().VerticalOrder; };
    const int lastOrder = orderOf(std::ranges::max(fallingPieces, {}, orderOf));
    return delays.PieceFallDelayPerIndex * static_cast<float>(lastOrder);
}

} // namespace ZQ::Tessaro::SharedSimulation
