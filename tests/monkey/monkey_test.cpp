#include "tests/support/monkey/monkey.h"

#include <cstdlib>
#include <sstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

/// GLIMORA_MONKEY_SEEDS=7,8 plays those seeds in place of the usual ones; GLIMORA_MONKEY_FRAMES, so many frames each.
/// GLIMORA_MONKEY_PNG=FILE keeps the screen of a failure.
std::vector<std::uint32_t> Seeds() {
    const char* asked = std::getenv("GLIMORA_MONKEY_SEEDS");
    if (!asked) return {1, 2};

    std::vector<std::uint32_t> seeds;
    std::istringstream list(asked);
    for (std::string seed; std::getline(list, seed, ',');)
        seeds.push_back(static_cast<std::uint32_t>(std::stoul(seed)));
    return seeds;
}

long FramesOfEachRun() {
    const char* asked = std::getenv("GLIMORA_MONKEY_FRAMES");
    return asked ? std::stol(asked) : 20000;
}

class ACarelessPlayer : public testing::TestWithParam<std::uint32_t> {};

TEST_P(ACarelessPlayer, NeitherBreaksNorStrandsTheGame) {
    World world;
    {
        Monkey monkey(world, GetParam());
        try {
            monkey.Play(FramesOfEachRun());
        } catch (const MonkeyFailure& failure) {
            if (const char* picture = std::getenv("GLIMORA_MONKEY_PNG"); picture && monkey.Client().IsRunning())
                monkey.Client().SavePng(picture);
            FAIL() << failure.what();
        }
        fmt::print(stderr,
                   "The monkey with seed {} played {} frames, {} in a match: {}.\nThese errors it provoked itself:\n",
                   GetParam(), monkey.Frames(), monkey.FramesInMatch(), fmt::join(monkey.Choices(), ", "));
        for (const std::string& error : monkey.ExpectedErrors()) fmt::print(stderr, "  {}\n", error);
        RecordProperty("frames", static_cast<int>(monkey.Frames()));
        RecordProperty("expected_errors", static_cast<int>(monkey.ExpectedErrors().size()));
        EXPECT_THAT(world.End(), testing::IsEmpty()) << "Errors were logged by the server.\n" << monkey.Trail();
    }
}

INSTANTIATE_TEST_SUITE_P(, ACarelessPlayer, testing::ValuesIn(Seeds()),
                         [](const auto& seed) { return fmt::format("Seed{}", seed.param); });

} // namespace
} // namespace Testing
