/*
 * Checks affine transforms against values worked out by hand and the strict reading of colour
 * strings.
 */
#include "platform/engine/math/affine.h"
#include "platform/engine/math/color.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using Testing::IsNear;

TEST(Affine, ComposesInvertsAndBounds) {
    const Affine outer = Affine::From({5, 1}, 90, {2, -1});
    const Affine both = outer * Affine::From({1, 0}, 30, {1, 3});
    // The right-hand transform applies first: the origin goes to (1, 0), is scaled to (2, 0),
    // turned by 90 degrees to (0, 2) and moved by (5, 1) to (5, 3).
    EXPECT_THAT(both.Apply({}), IsNear({5, 3}));
    EXPECT_THAT(both.Inverse().value().Apply(both.Apply({7, -2})), IsNear({7, -2}));
    EXPECT_FALSE(Affine::From({}, 0, {0, 1}).Inverse());

    // A quarter turn takes (x, y) to (-y, x), so x from 1 to 5 and y from 0 to 2 become x from -2
    // to 0 and y from 1 to 5.
    const Rect bounds = Affine::From({}, 90).Bounds({1, 0, 4, 2});
    EXPECT_THAT(bounds.Min(), IsNear({-2, 1}));
    EXPECT_THAT(bounds.Size(), IsNear({2, 4}));
}

TEST(Color, ReadsOnlyWholeHexadecimalForms) {
    EXPECT_EQ(Color::TryParse("#60EA7D"), Color::FromBytes(0x60, 0xea, 0x7d));
    EXPECT_EQ(Color::TryParse("#01020380").value().ToString(), "#01020380");
    for (const char* text : {"", "#", "60EA7D", "#60E", "#60EA7G", "#-1EA7D", "#60EA7D0", "#60EA7D0000"}) {
        EXPECT_FALSE(Color::TryParse(text)) << text;
    }
}

} // namespace
} // namespace Platform::Engine
