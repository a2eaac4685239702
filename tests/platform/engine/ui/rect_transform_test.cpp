/*
 * Checks how anchors, pivots, margins and offsets turn into rectangles on a 1080 by 1920 screen,
 * and that they hold when parents are resized, changed or pooled. Rectangles are written as X, Y,
 * width and height from the bottom left. Several tests leave out the Step on purpose, since
 * positions must be right as soon as a property is set.
 */
#include "platform/core/json_reader.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/pool/object_pool.h"
#include "ui_fixture.h"

namespace Platform::Engine {
namespace {

using Testing::IsNear;
using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, ReadsEveryWayOfPlacing) {
    // Along a stretched axis the margin decides and the size is ignored: 999 gives way to 1080 - 2
    // × 40 = 1000. Across it the size counts and the margin does not, so the top strip starts at
    // 1920 - 200 = 1720. The circle has no size of its own here and takes 128 from its image,
    // centred on the corner; the button keeps its template's height of 150.
    const std::pair<std::string_view, Rect> cases[] = {
        {"rect: {size: [200, 100]}", {440, 910, 200, 100}},
        {"rect: {anchor: bottom, position: [0, 420], size: [560, 180]}", {260, 330, 560, 180}},
        {"rect: {anchor: top-right, pivot: top-right, position: [-10, -20], size: 100}", {970, 1800, 100, 100}},
        {"rect: {anchor: stretch, margin: [10, 20, 30, 40]}", {10, 40, 1040, 1860}},
        {"rect: {anchor: stretch-top, size: [999, 200], margin: 40}", {40, 1720, 1000, 200}},
        {"rect: {anchor: [0.5, 0, 1, 0.25]}", {540, 0, 540, 480}},
        {"image: ui/knob", {0, 0, 1080, 1920}},
        {"{image: shapes/circle, rect: bottom-left}", {-64, -64, 128, 128}},
        {"{template: UI/Button, rect: {anchor: stretch-bottom, margin: 100}}", {100, 0, 880, 150}},
    };
    for (const auto& [yaml, expected] : cases) EXPECT_TRUE(Covers(Add(yaml), expected)) << yaml;

    EXPECT_THROW(Add("rect: middle"), JsonError);
    // A pivot is a single point, so a stretching anchor name is refused there.
    EXPECT_THROW(Add("rect: {pivot: stretch}"), JsonError);
}

TEST_F(RectTransformTest, HiddenChildrenFollowAResizeThroughPlainObjects) {
    SceneObject& panel = Add(R"(
        rect: {size: [200, 200]}
        active: false
        children: [{name: Group, children: [{name: Corner, rect: {anchor: top-right, size: 20}}]}])");

    // The corner's parent is a plain object without a rectangle, so the new size has to reach
    // through it, even while the panel is inactive. Half of 400 by 100 gives the offset (200, 50).
    panel.Get<RectTransform>().SetSizeDelta({400, 100});

    EXPECT_THAT(panel.Child("Group/Corner").WorldPosition(), IsNear(Middle + Vector2{200, 50}));
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    SceneObject& parent = Add("{rect: {size: 200}, children: [{name: Child, rect: {anchor: top, size: 10}}]}");
    auto& child = parent.Child("Child").Get<RectTransform>();

    // The child hung 100 above the middle, so moving it there turns its anchored position into (0,
    // -100). When the parent grows to 400 the top edge rises to 200, and the child follows to 100.
    child.Object().SetWorldPosition(Middle);
    parent.Get<RectTransform>().SetSize({200, 400});

    EXPECT_THAT(child.AnchoredPosition(), IsNear({0, -100}));
    EXPECT_THAT(child.Object().WorldPosition(), IsNear(Middle + Vector2{0, 100}));
}

TEST_F(RectTransformTest, APooledCopyComesBackAtItsAnchors) {
    const auto toast =
        GetEngine().Assets().ParseTemplate("rect: {anchor: top, position: [0, -50], size: 100}", "Toast");
    for (int life = 0; life < 2; ++life) {
        SceneObject& copy = Spawn(toast, &Root());
        EXPECT_TRUE(Covers(copy, {490, 1820, 100, 100}));
        // Moves the copy away before it goes back to the pool; the second round must find it at
        // the template's place again.
        copy.Get<RectTransform>().SetAnchoredPosition({300, 300});
        Despawn(copy);
    }
}

TEST_F(RectTransformTest, AnOffsetMovesOnlyItsOwnEdges) {
    SceneObject& area = Add("rect: {anchor: stretch, margin: 10}");
    area.Get<RectTransform>().SetOffsetMax({0, -40});
    // The right edge goes to 1080 and the top to 1880, while left and bottom stay at 10, which
    // leaves 1070 by 1870.
    EXPECT_TRUE(Covers(area, {10, 10, 1070, 1870}));
}

TEST_F(RectTransformTest, KeepsItsPlaceOnAnotherCanvasAndBack) {
    SceneObject& home = Add("{rect: {anchor: top, size: [400, 200]}, children: [{name: Bar, rect: stretch}]}");
    SceneObject& bar = home.Child("Bar");
    SceneObject& other = Build("canvas: {order: 5}");
    const Rect place{340, 1820, 400, 200};

    // By default a change of parent keeps the place on the screen, so the bar gets new offsets on
    // the other canvas.
    bar.SetParent(other);
    Step();
    EXPECT_TRUE(Covers(bar, place));

    bar.SetParent(home);
    EXPECT_TRUE(Covers(bar, place));
    // Back under its first parent the bar must fill it exactly again, with nothing left over from
    // the stay on the larger canvas.
    EXPECT_THAT(bar.Get<RectTransform>().SizeDelta(), IsNear({0, 0}));

    // Keeping the local values instead means that the stretched bar fills its new parent, here the
    // whole screen.
    bar.SetParent(other, Keep::Local);
    EXPECT_TRUE(Covers(bar, {0, 0, 1080, 1920}));
}

} // namespace
} // namespace Platform::Engine
