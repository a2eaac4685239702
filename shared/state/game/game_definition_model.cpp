/*
 * Parses the rule text of a match anew on each call. `GetRuleKeyValues` cuts it at semicolons,
 * `GetRules` cuts each piece at colons and commas, and `GetRuleValues` searches the outcome.
 * Nothing is cached, so a change to `Rule` shows at the next call.
 */
#include "shared/state/game/game_definition_model.h"

#include <functional>

#include <fmt/format.h>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {
namespace {

std::vector<std::string> SplitIntoCopies(std::string_view text, char separator) {
    const auto pieces = Platform::Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

} // namespace

std::size_t GameDefinitionRule::GetHashCode() const {
    // Hashes the pointer, not the strings behind it, in step with the defaulted `==`.
    return std::hash<std::string>{}(Key) ^ std::hash<decltype(Values)>{}(Values);
}

std::string GameDefinitionRule::ToString() const {
    return fmt::format("GameDefinitionRule {{ Key = {}, Values = {} }}", Key, Values ? "String[]" : "");
}

std::vector<std::string> GameDefinitionModel::GetRuleKeyValues() const {
    return Rule ? SplitIntoCopies(*Rule, ';') : std::vector<std::string>{};
}

std::vector<GameDefinitionRule> GameDefinitionModel::GetRules() const {
    std::vector<GameDefinitionRule> rules;
    for (const auto& piece : GetRuleKeyValues()) {
        const auto parts = Platform::Split(piece, ':');
        // Only the first two parts count: "A:1,2:3" gives the key "A" with the values "1" and "2".
        if (parts.size() < 2) continue;
        rules.push_back(
            {std::string(parts[0]), std::make_shared<std::vector<std::string>>(SplitIntoCopies(parts[1], ','))});
    }
    return rules;
}

std::optional<std::vector<std::string>> GameDefinitionModel::GetRuleValues(std::string_view key) const {
    for (const auto& rule : GetRules()) {
        // Returns a copy, since the parsed rules die with this call. For "Key:1;Key:2" the result
        // holds just "1".
        if (rule.Key == key) return *rule.Values;
    }
    return std::nullopt;
}

std::string GameDefinitionModel::ToString() const {
    return fmt::format("{} seed, {} rounds, {} moves, {} seconds per round, {}x{} board", RandomSeed, RoundCount,
                       MoveCount, RoundTime, BoardWidth, BoardHeight);
}

DEFINE_OUT_OF_LINE_CODEC(GameDefinitionModel);

} // namespace ZQ::Tessaro::Shared
