/*
 * Lets a seeded monkey play the whole game and fails, with the monkey's account of it, when the
 * game breaks or gets stuck. A second test makes sure that being stuck is noticed, by giving the
 * client assets whose home screen is a dead end and expecting a MonkeyFailure. In both, the world
 * is made before the monkey and outlives it, and its End is asked last for errors the server
 * logged.
 */
#include "tests/support/monkey/monkey.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/core/file.h"
#include "tests/support/files/temporary_folder.h"

namespace Testing {
namespace {

/// GLIMORA_MONKEY_SEEDS=7,8 plays those seeds in place of the usual ones; GLIMORA_MONKEY_FRAMES, so many frames each.
/// GLIMORA_MONKEY_PNG=FILE keeps the screen of a failure.
std::vector<std::uint32_t> Seeds() {
    const char* asked = std::getenv("GLIMORA_MONKEY_SEEDS");
    if (!asked) return {1, 2};

    std::vector<std::uint32_t> seeds;
    std::istringstream list(asked);
    // Read while GoogleTest registers the tests. An entry that is not a number makes stoul throw
    // there, before any test has run, and a seed given twice would give two tests the same name.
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
            // The picture has to be taken before FAIL, which returns from the test, and only a
            // running client has a screen to save.
            if (const char* picture = std::getenv("GLIMORA_MONKEY_PNG"); picture && monkey.Client().IsRunning())
                monkey.Client().SavePng(picture);
            FAIL() << failure.what();
        }
        // Printed for runs that pass as well, since a monkey that hardly ever got into a match has
        // tested little.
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

/// The game's assets, but for a home screen whose one button leads out of the game, to a store page.
class AssetsWithoutAWayHome {
public:
    // Everything but the scenes is linked as it is. The scenes get a real folder with a link for
    // each file, so that one of them can be exchanged without touching the game's own assets.
    explicit AssetsWithoutAWayHome(const std::filesystem::path& assets) {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), _folder.Path() / entry.path().filename());
        }
        fs::create_directory(_folder.Path() / "scenes");
        for (const fs::directory_entry& scene : fs::directory_iterator(assets / "scenes"))
            fs::create_symlink(scene.path(), _folder.Path() / "scenes" / scene.path().filename());

        std::string home = Platform::ReadFile(assets / "scenes/UpdateRequired.yaml");
        constexpr std::string_view NoStore = R"(playStoreURL: "")";
        // If the scene no longer held this text, find would return npos and replace would throw,
        // so a change to the asset cannot go unnoticed.
        home.replace(home.find(NoStore), NoStore.size(), R"(playStoreURL: "https://store.example/glimora")");
        // The link must go first: writing through it would overwrite the real Home.yaml.
        fs::remove(_folder.Path() / "scenes/Home.yaml");
        _folder.Write("scenes/Home.yaml", home);
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
};

// Neither a lost network nor a restart leads anywhere else.
TEST(AScreenWithoutAWayOut, IsReported) {
    World world;
    Monkey monkey(world, 1);
    TestClient& client = monkey.Client();
    const AssetsWithoutAWayHome assets(client.Settings.ForEngine.AssetFolder);
    // Set before Start, so that the client comes up with the changed home screen.
    client.Settings.ForEngine.AssetFolder = assets.Path();
    client.Start();

    try {
        // Here Play is meant to throw. If it returns after all its frames, the dead end was not
        // noticed.
        monkey.Play(400000);
        ADD_FAILURE() << "The monkey stayed on " << client.ActiveScreen() << " and said nothing.";
    } catch (const MonkeyFailure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("The screen Home has not changed for 300 s"));
    }
    // Those of its cuts.
    static_cast<void>(client.TakeErrors());
    EXPECT_THAT(world.End(), testing::IsEmpty());
}

} // namespace
} // namespace Testing
