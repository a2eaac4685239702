#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/core/file.h"
#include "platform/engine/backend/heap_keeping.h"
#include "platform/engine/render/renderer.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/world/matches.h"

namespace Testing {
namespace {

constexpr double Megabyte = 1 << 20;

/// A figure from /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("The system reports no " + field + ".");
}

/// Starts the peak of the resident memory again from what is resident now, so that each benchmark has its own.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

int MatchCount() {
    const char* count = std::getenv("GLIMORA_MATCHES");
    return count ? std::stoi(count) : 50;
}

/// Where the resident memory lies at one moment.
struct Sample {
    double Resident = 0;
    /// The pictures of the atlas, which take their memory straight from the system.
    double Atlas = 0;
    /// What the heap has given out and not had back, and what it holds free.
    double HeapInUse = 0;
    double HeapFree = 0;

    static Sample Take(TestClient& client) {
        const struct mallinfo2 heap = mallinfo2();
        return {
            .Resident = StatusMegabytes("VmRSS"),
            .Atlas =
                static_cast<double>(client.GetEngine().Get<Platform::Engine::Renderer>().GetAtlas().Bytes()) / Megabyte,
            .HeapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte,
            .HeapFree = static_cast<double>(heap.fordblks) / Megabyte,
        };
    }

    void Report(benchmark::State& state, const std::string& when) const {
        state.counters[when + " MB"] = Resident;
        state.counters[when + " atlas MB"] = Atlas;
        state.counters[when + " heap MB"] = HeapInUse;
        state.counters[when + " heap free MB"] = HeapFree;
    }
};

/// Rivals' names in ten scripts, and one with an emoji of joined characters, as the server's bots take them.
const char* const NamesInTenScripts[] = {
    "Amélie Laurent", "Şükrü İğde", "می‌خواهم", "ليلى", "נועה", "क्षमा", "অর্পিতা", "ജയൻ",
    "สมชาย",          "김민지",     "Ann👩‍💻",
};

/// A copy of the server's catalog whose bots all have a profile, named from `NamesInTenScripts`.
class CatalogOfNamedBots {
public:
    CatalogOfNamedBots() {
        const std::filesystem::path shipped = LocalServer::ServerSettings{}.CatalogFolder;
        std::filesystem::copy(shipped, Folder(), std::filesystem::copy_options::recursive);
        _copy.Write("data/EmojiContainer.yaml", Platform::ReadFile(shipped / ".." / "data" / "EmojiContainer.yaml"));
        std::string names;
        for (const char* name : NamesInTenScripts) names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
        _copy.Write(Folder() / "bots.yaml",
                    fmt::format("PercentWithProfile: 100\nTrophySpread: 30\nNames: [{}]\nPictures: {}\n", names,
                                "[/pictures/cat.png, /pictures/frog.png, /pictures/owl.png, /pictures/panda.png]"));
    }

    std::filesystem::path Folder() const { return _copy.Path() / "server"; }

private:
    TemporaryFolder _copy;
};

enum class Rival { ClientsOwnBot, ServersNamedBot };

/// The whole client, drawing every frame as a window does, through one whole match after another. The textures are
/// in this process, as with a driver that draws in software; a graphics card's own memory would not count. The heap is
/// kept as the game keeps it. The client's own bot is named by the client in Latin letters; the server's bots reach
/// it through the hub, with a picture and a name in one of ten scripts.
void MemoryOverMatches(benchmark::State& state, Rival rival) {
    using namespace Platform::Engine;
    const int matches = MatchCount();
    HeapKeeping::ReturnLargeBlocksToTheSystem();
    for (auto _ : state) {
        const CatalogOfNamedBots catalog;
        World world([&](LocalServer::ServerSettings& settings) {
            if (rival == Rival::ServersNamedBot) settings.CatalogFolder = catalog.Folder();
        });
        TestClient& client = world.AddClient();
        client.Backend().SetLive(true);
        world.Boot(client);
        double atlasPeak = 0;
        AtlasUse atlasAtPeak;
        const int framesBetweenTrims = static_cast<int>(HeapKeeping::Period / world.FrameTime);
        int frame = 0;
        world.AfterFrame = [&] {
            if (++frame % framesBetweenTrims == 0) HeapKeeping::GiveBackFreeMemory();
            if (!client.IsRunning()) return;
            auto& renderer = client.GetEngine().Get<Renderer>();
            benchmark::DoNotOptimize(renderer.Build());
            const auto& atlas = renderer.GetAtlas();
            if (const double bytes = static_cast<double>(atlas.Bytes()) / Megabyte; bytes > atlasPeak) {
                atlasPeak = bytes;
                atlasAtPeak = atlas.Use();
            }
        };
        world.StepFor(std::chrono::seconds(5));
        ResetPeak();
        Sample::Take(client).Report(state, "home");

        std::set<std::string> rivalNames;
        for (int match = 1; match <= matches; ++match) {
            if (rival == Rival::ClientsOwnBot) {
                StartSinglePlayerMatch(world, client, Game::GameMode::Classic, match);
            } else {
                StartOnlineMatch(world, {&client}, {.Booster = Game::BoosterType::Thunder, .CustomSeed = match});
            }
            for (const auto& player : client.GetService<Game::Gameplay::IGameDefinitionService>().Players()) {
                if (player.UserId != client.GetService<Game::Network::IUserDataService>().UserId())
                    rivalNames.insert(player.Name.value_or(""));
            }
            PlayToEnd(world, {&client});
            LeaveMatch(world, client);
            world.StepFor(std::chrono::seconds(5));
            if (match == 1) Sample::Take(client).Report(state, "after first");
        }
        Sample::Take(client).Report(state, "after last");
        state.counters["matches"] = matches;
        state.counters["rivals' names"] = static_cast<double>(rivalNames.size());
        state.counters["peak MB"] = StatusMegabytes("VmHWM");
        state.counters["atlas peak MB"] = atlasPeak;
        const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / Megabyte; };
        state.counters["atlas peak in use MB"] = megabytes(atlasAtPeak.InUse);
        state.counters["atlas peak ahead MB"] = megabytes(atlasAtPeak.Ahead);
        state.counters["atlas peak idle MB"] = megabytes(atlasAtPeak.Idle + atlasAtPeak.Leaving);
        state.counters["atlas peak unfilled MB"] = megabytes(atlasAtPeak.Unfilled);
        world.AfterFrame = {};
        if (const auto errors = world.End(); !errors.empty()) state.SkipWithError(errors.front().c_str());
    }
}
BENCHMARK_CAPTURE(MemoryOverMatches, ClientsOwnBot, Rival::ClientsOwnBot)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOverMatches, ServersBotsNamedInTenScripts, Rival::ServersNamedBot)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Testing
