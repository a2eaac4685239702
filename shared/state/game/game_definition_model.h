#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "shared/state/game/game_mode.h"

namespace ZQ::Tessaro::Shared {

/// One rule of a rule text. Copies share their values, and only rules that share them are equal.
struct GameDefinitionRule {
    std::string Key;
    std::shared_ptr<const std::vector<std::string>> Values;

    bool operator==(const GameDefinitionRule&) const = default;
    std::size_t GetHashCode() const;
    std::string ToString() const;
};

/// The terms of one match.
struct GameDefinitionModel {
    RECORD(GameDefinitionModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, RandomSeed);
    FIELD(int, RoundCount);
    /// Moves per turn.
    FIELD(int, MoveCount);
    /// Seconds per turn.
    FIELD(int, RoundTime);
    FIELD(int, BoardWidth);
    FIELD(int, BoardHeight);
    FIELD(Shared::GameMode, GameMode);
    /// Further rules, as in "ExcludeColors:Red,Blue;Key:1". Nothing is trimmed, and case counts.
    FIELD(std::optional<std::string>, Rule);

    /// The pieces of `Rule` between its semicolons, empty ones included.
    std::vector<std::string> GetRuleKeyValues() const;

    /// The rules in the order written. A piece without a colon is no rule.
    std::vector<GameDefinitionRule> GetRules() const;

    /// The values of the first rule with this key.
    std::optional<std::vector<std::string>> GetRuleValues(std::string_view key) const;

    std::string ToString() const;
};

} // namespace ZQ::Tessaro::Shared
