/*
 * Looks up pauses in tables keyed by an enumeration's number. Every getter goes through
 * `Required`, which rejects an absent table, and then `Find`, which keeps a missing entry apart
 * from a stored delay of 0. That distinction lets the getters for one kind fall back to 0 while
 * the one for a combo throws.
 */
#include "shared/state/game/delay_definitions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {
namespace {

using DelayTable = DelayDefinitions::DelayTable;

const DelayTable& Required(const std::optional<DelayTable>& table, std::string_view name) {
    if (!table) throw std::runtime_error(fmt::format("The delay definitions have no {}.", name));
    return *table;
}

std::optional<float> Find(const DelayTable& table, Platform::Enumeration auto kind) {
    const auto entry = table.find(Platform::ToNumber(kind));
    return entry != table.end() ? std::optional(entry->second) : std::nullopt;
}

} // namespace

float DelayDefinitions::GetDelayForSpecialPieceType(SpecialPieceType specialPieceType) const {
    return Find(Required(SpecialPieceDelays, "SpecialPieceDelays"), specialPieceType).value_or(0);
}

float DelayDefinitions::GetDelayForBooster(BoosterType boosterType) const {
    return Find(Required(BoosterDelays, "BoosterDelays"), boosterType).value_or(0);
}

float DelayDefinitions::GetDelayForTools(ToolType toolType) const {
    return Find(Required(ToolDelays, "ToolDelays"), toolType).value_or(0);
}

float DelayDefinitions::GetDelayForSpecialPieceCombo(const std::vector<SpecialPieceType>& comboTypes) const {
    // Fetched before the loop, so an absent table throws even for an empty list, which otherwise
    // gives 0.
    const auto& table = Required(SpecialPieceDelays, "SpecialPieceDelays");
    float longest = 0;
    for (const auto type : comboTypes) {
        const auto delay = Find(table, type);
        if (!delay) throw std::out_of_range(fmt::format("SpecialPieceDelays has no entry for {}.", type));
        // The effects count as simultaneous: delays of 0.5 and 1.25 give 1.25, not their sum.
        longest = std::max(longest, *delay);
    }
    return longest;
}

DEFINE_OUT_OF_LINE_CODEC(DelayDefinitions);

} // namespace ZQ::Tessaro::Shared
