/*
 * Checks where layout groups put their children, from a single row or column to nested lists whose
 * height depends on wrapped text. Scenes are built from text, a Step lets the layout run, and the
 * resulting rectangles are compared. Expected values follow from padding, spacing and child sizes,
 * so they can be worked out by hand.
 */
#include "platform/engine/ui/layout/layout_group.h"
#include "platform/engine/ui/text.h"
#include "ui_fixture.h"

namespace Platform::Engine {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, LinesChildrenUp) {
    struct Case {
        std::string_view Layout;
        Rect First;
        Rect Second;
    };
    // The group is 1000 square with its corner at the origin. Padding is read as left, top, right,
    // bottom, so stretched children are 1000 - 10 - 30 = 960 wide and the first one's top is at
    // 980. Sharing with a gap of 100 leaves (1000 - 100) / 2 = 450 each.
    const Case cases[] = {
        {"vertical", {450, 500, 100, 100}, {400, 400, 200, 100}},
        {"{reverse: true, align: bottom-left, spacing: 10}", {0, 0, 100, 100}, {0, 110, 200, 100}},
        {"{align: top, stretch: true, padding: [10, 20, 30, 40]}", {10, 880, 960, 100}, {10, 780, 960, 100}},
        {"{direction: horizontal, align: top-right}", {700, 900, 100, 100}, {800, 900, 200, 100}},
        {"{direction: horizontal, reverse: true}", {550, 450, 100, 100}, {350, 450, 200, 100}},
        {"{direction: horizontal, share: true, spacing: 100}", {0, 450, 450, 100}, {550, 450, 450, 100}},
    };
    for (const auto& [layout, first, second] : cases) {
        // The hidden and the ignored child must take up no room, or the second would be pushed
        // away. The first child's odd pivot must not shift it either. Braces are doubled because
        // fmt::format reads single ones as placeholders.
        SceneObject& group = Add(fmt::format(R"(
            rect: {{anchor: bottom-left, pivot: bottom-left, size: 1000}}
            layout: {}
            children:
              - {{name: First, rect: {{size: 100, pivot: top-left}}}}
              - {{name: Hidden, rect: {{size: 100}}, active: false}}
              - {{name: Ignored, rect: {{size: 100}}, layoutElement: {{ignore: true}}}}
              - {{name: Second, rect: {{size: [200, 100]}}}})",
                                             layout));
        Step();
        EXPECT_TRUE(Covers(group.Child("First"), first)) << layout;
        EXPECT_TRUE(Covers(group.Child("Second"), second)) << layout;
    }
}

TEST_F(LayoutTest, NestedListsAroundWrappedTextSettleInOneFrame) {
    SceneObject& list = Add(R"(
        rect: {size: [400, 0]}
        layout: {stretch: true, padding: 10}
        fit: {height: true}
        children:
          - name: Card
            layout: {stretch: true, padding: 20}
            children: [{name: Words, text: {value: one, size: 50, wrap: true}}]
          - {name: Footer, rect: {size: 100}})");
    auto& words = list.Child("Card/Words").Get<Text>();
    const auto& size = list.Get<RectTransform>();
    Step();
    // Both paddings count twice: 2 × 10 for the list and 2 × 20 for the card, then one line of 60
    // and the footer of 100.
    EXPECT_NEAR(size.Size().Y, 20 + 40 + 60 + 100, 1);

    words.SetText("seventeen seventeen seventeen");
    // One frame has to be enough, although the new line count changes the text, then the card,
    // then the list around it.
    Step();
    EXPECT_NEAR(size.Size().Y, 20 + 40 + 3 * 60 + 100, 1);
    // The width is 400 - 20 - 40 = 340, so the words wrap onto three lines and the font keeps its
    // size.
    EXPECT_NEAR(words.Rectangle().Size().X, 340, 0.1);
    EXPECT_EQ(words.Layout().FontSize, 50);
}

TEST_F(LayoutTest, SwitchedOffItLeavesEverythingInPlace) {
    SceneObject& row =
        Add("{layout: horizontal, children: [{name: A, rect: {size: 100}}, {name: B, rect: {size: 100}}]}");
    Step();
    row.Get<LayoutGroup>().SetEnabled(false);
    row.Child("A").Destroy();
    Step();
    // Two children of 100 are centred around X = 540, so B starts at 540. It stays there without A
    // because the group is off; alone in an active group it is centred and starts at 490.
    EXPECT_TRUE(Covers(row.Child("B"), {540, 910, 100, 100}));

    row.Get<LayoutGroup>().SetEnabled(true);
    Step();
    EXPECT_TRUE(Covers(row.Child("B"), {490, 910, 100, 100}));
}

TEST_F(LayoutTest, AHiddenOneStillSettles) {
    SceneObject& row = Add(
        "{active: false, layout: horizontal, children: [{name: A, rect: {size: 100}}, {name: B, rect: {size: 100}}]}");
    // The row is inactive, yet its children must be placed as if it were shown.
    Step();
    EXPECT_TRUE(Covers(row.Child("B"), {540, 910, 100, 100}));
}

} // namespace
} // namespace Platform::Engine
