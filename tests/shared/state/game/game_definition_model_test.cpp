/*
 * Checks how a rule text is cut up: semicolons part the rules, a colon ends the key and commas
 * part the values.
 */
#include "shared/state/game/game_definition_model.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

using Texts = std::vector<std::string>;

TEST(GameDefinitionModel, FindsTheValuesOfTheFirstRuleWithAKey) {
    // Spaces and empty values survive: "A:Red, Blue," gives "Red", " Blue" and "". In "A:1:2" the
    // part after the second colon is dropped. A key without a colon, or in another case, finds
    // nothing.
    const struct {
        std::optional<std::string> Rule;
        std::optional<Texts> ValuesOfA;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"A", std::nullopt},
        {"a:1", std::nullopt},
        {"A:Red, Blue,", Texts{"Red", " Blue", ""}},
        {"A:", Texts{""}},
        {"A:1:2", Texts{"1"}},
        {"B:0;A:1;A:2", Texts{"1"}},
        {";junk;A:1;", Texts{"1"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(GameDefinitionModel{.Rule = each.Rule}.GetRuleValues("A"), each.ValuesOfA)
            << each.Rule.value_or("none");
    }
}

TEST(GameDefinitionModel, KeepsEveryRuleButOnlyCopiesAreEqual) {
    const GameDefinitionModel definition{.Rule = "A:1;A:2;"};
    // The raw split keeps the empty piece after the last semicolon, while the parsed rules below
    // leave it out.
    EXPECT_EQ(definition.GetRuleKeyValues(), (Texts{"A:1", "A:2", ""}));

    const auto rules = definition.GetRules();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0], GameDefinitionRule(rules[0]));
    // Equal text is not enough: a second call makes rules that differ from the first ones.
    EXPECT_NE(rules[0], definition.GetRules()[0]);
}

} // namespace
} // namespace ZQ::Tessaro::Shared
