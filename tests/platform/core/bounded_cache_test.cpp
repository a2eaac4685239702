/*
 * Checks that TextCache keeps the sum of its entries' costs within a budget and drops the least
 * recently used entries to do so. Put states the cost of each entry, and Find also counts as a
 * use.
 */
#include "platform/core/bounded_cache.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(BoundedCache, ManyTextsKeepWithinTheBudgetAndTheLeastRecentlyUsedGoFirst) {
    TextCache<std::string> cache(1000);
    cache.Put("Ada", "kept, as it is found often", 100);
    for (int name = 0; name < 10'000; ++name) {
        const std::string text = fmt::format("player {}", name);
        // Late names cost 110 each, so beside Ada's 100 there is room for eight: 100 + 8 * 110 =
        // 980.
        cache.Put(text, text, text.size() * 10);
        // This lookup renews Ada on each round; without it she would soon be the oldest entry and
        // go.
        ASSERT_NE(cache.Find(std::string_view("Ada")), nullptr) << "after " << text;
        ASSERT_LE(cache.Cost(), cache.Budget());
    }
    EXPECT_LE(cache.Size(), 10u);
    EXPECT_EQ(*cache.Find(std::string("player 9999")), "player 9999");
    EXPECT_EQ(cache.Find("player 0"), nullptr);
}

TEST(BoundedCache, APutInPlaceOfAnotherCountsOnlyItsOwnCost) {
    TextCache<int> cache(100);
    cache.Put("one", 1, 60);
    cache.Put("one", 2, 30);
    // Fits exactly, as 30 + 70 = 100. Had the replaced 60 still counted, an entry would have been
    // dropped.
    cache.Put("two", 3, 70);
    EXPECT_EQ(cache.Cost(), 100u);
    EXPECT_EQ(*cache.Find("one"), 2);

    EXPECT_TRUE(cache.Erase(std::string_view("one")));
    EXPECT_FALSE(cache.Erase("one"));
    EXPECT_EQ(cache.Cost(), 70u);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Cost(), 0u);
}

TEST(BoundedCache, WrongUseThrowsAndChangesNothing) {
    EXPECT_THROW(TextCache<int>(0), std::invalid_argument);

    TextCache<int> cache(100);
    cache.Put("kept", 1, 50);
    // A cost of 101 can never fit into 100, so Put must throw before it touches the old entry.
    EXPECT_THROW(cache.Put("kept", 2, 101), std::length_error);
    EXPECT_EQ(*cache.Find("kept"), 1);
    EXPECT_EQ(cache.Cost(), 50u);
}

} // namespace
} // namespace Platform
