/*
 * Samples the easing functions and reads curves from YAML text, with no engine running. Evaluate
 * is checked directly, while Curve and Easing go through Parse, which passes a file name along so
 * that errors can mention it.
 */
#include "platform/engine/tween/ease.h"

#include <gmock/gmock.h>

#include "platform/core/yaml.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/keyframes.h"

namespace Platform::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
T Parse(std::string_view yaml) {
    return Read<T>(ParseYaml(yaml, "curve.yaml"));
}

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump) {
    constexpr int Steps = 2000;
    for (const Ease ease : ValuesOf<Ease>()) {
        // Left out because its jump is the whole point of it.
        if (ease == Ease::Step) continue;
        float last = 0;
        for (int step = 0; step <= Steps; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / Steps);
            // The steepest places are the ends of the circular eases: the first 1 / 2000 of
            // OutCirc rises by about 0.032, just under the bound. As last begins at 0, the first
            // pass also checks the start.
            ASSERT_NEAR(value, last, 0.04f) << ToString(ease) << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1) << ToString(ease);
    }
}

TEST(Ease, HasTheFamiliarShapes) {
    // Each value follows from its formula, such as 1 - 0.5^3 = 0.875 for OutCubic. Flash is up at
    // one third and down again at two thirds.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::OutCirc, 0.4f, 0.8f},        {Ease::OutBack, 0.58f, 1.1f},      {Ease::InBack, 0.42f, -0.1f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 1 / 2.75f, 1},   {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::Flash, 1 / 3.0f, 1},         {Ease::Flash, 2 / 3.0f, 0},        {Ease::Step, 0.99f, 0},
    };
    for (const auto& [ease, time, expected] : points) {
        EXPECT_NEAR(Evaluate(ease, time), expected, 1e-3f) << ToString(ease);
    }
    // Without overshoot OutBack is the same as OutCubic.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, {.Overshoot = 0}), 0.875f, 1e-3f);
    // An amplitude below 1 counts as 1: the swing here is 2^-5 = 0.03125, where 0.75 would give
    // about 0.023.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, {.Amplitude = 0.75f, .Period = 1}), 1.03125f, 1e-3f);
}

TEST(Keyframes, ReadsKeysSpreadValuesAndConstants) {
    const auto keyed = Parse<Curve>("[[1, 10], [2, 20, InQuad], [4, 0], [4, 7]]");
    // Before the first key its value holds. An ease belongs to the key it leads to: 10 + 10 *
    // 0.5^2 = 12.5. Of two keys at the same time the later one wins, so the curve is 7 at 4.
    EXPECT_EQ(keyed.At(0), 10);
    EXPECT_EQ(keyed.At(1.5f), 12.5f);
    EXPECT_EQ(keyed.At(3), 10);
    EXPECT_EQ(keyed.At(4), 7);
    // Bare values are spread evenly from 0 to 1, here at 0, 0.5 and 1.
    EXPECT_EQ(Parse<Curve>("[0, 8, 0]").At(0.75f), 4);
    EXPECT_EQ(Parse<Curve>("3").At(0.5f), 3);
    EXPECT_EQ(Parse<Easing>("InQuad")(0.5f), 0.25f);
    EXPECT_EQ(Parse<Easing>("[0, 2, 1]")(0.5f), 2);
}

TEST(Keyframes, RefusesWhatIsMalformed) {
    // In order: no keys, time running backwards, a key without a value, keys mixed with bare
    // values, an unknown ease, and a key at 2. A Curve may run that far, an Easing may not.
    for (const char* yaml :
         {"[]", "[[1, 0], [0.5, 1]]", "[[0]]", "[[0, 0], 1]", "[[1, 1, Wobbly]]", "[[0, 0], [2, 1]]"}) {
        EXPECT_THAT([&] { Parse<Easing>(yaml); }, ThrowsMessage<JsonError>(HasSubstr("curve.yaml"))) << yaml;
    }
}

} // namespace
} // namespace Platform::Engine
