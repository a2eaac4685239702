/*
 * Reads delay tables from JSON and checks the lookups for one kind, for a combo and for an absent
 * table.
 */
#include "shared/state/game/delay_definitions.h"

#include <gmock/gmock.h>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {
namespace {

using enum SpecialPieceType;

// The keys are enum numbers written as text; "4" is the bomb with 0.8.
DelayDefinitions Delays() {
    return Platform::FromJson<DelayDefinitions>(
        R"({"specialPieceDelays":{"1":0.5,"2":-1,"4":0.8},"boosterDelays":{"1":2},"toolDelays":{"1":0.25}})");
}

TEST(DelayDefinitions, AKindWithoutAnEntryHasNoDelay) {
    EXPECT_EQ(Delays().GetDelayForSpecialPieceType(Bomb), 0.8f);
    EXPECT_EQ(Delays().GetDelayForSpecialPieceType(Lightning), 0);
    EXPECT_EQ(Delays().GetDelayForBooster(BoosterType::Thunder), 2);
    EXPECT_EQ(Delays().GetDelayForBooster(BoosterType::Salvo), 0);
    EXPECT_EQ(Delays().GetDelayForTools(ToolType::Hammer), 0.25f);
}

TEST(DelayDefinitions, AComboTakesItsLongestDelayAndNeedsEveryEntry) {
    EXPECT_EQ(Delays().GetDelayForSpecialPieceCombo({Bomb, Propeller}), 0.8f);
    // The entry of this rocket is -1, yet the result is 0, because a combo's longest delay never
    // falls below zero.
    EXPECT_EQ(Delays().GetDelayForSpecialPieceCombo({HorizontalRocket}), 0);
    EXPECT_EQ(Delays().GetDelayForSpecialPieceCombo({}), 0);
    // Lightning has no entry. Asked for alone it gives 0, but inside a combo it throws.
    EXPECT_THROW(Delays().GetDelayForSpecialPieceCombo({Propeller, Lightning}), std::out_of_range);
}

TEST(DelayDefinitions, AnAbsentTableIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { DelayDefinitions{}.GetDelayForTools(ToolType::Hammer); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ToolDelays")));
}

} // namespace
} // namespace ZQ::Tessaro::Shared
