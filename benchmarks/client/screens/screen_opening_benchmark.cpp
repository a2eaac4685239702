#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/app/names/event_names.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"
#include "tests/support/world/world.h"

namespace Game {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// With names, those of the player and of the rival.
GameEndResultDto WinOf(Guid userId, std::optional<std::pair<std::string, std::string>> names = {}) {
    const PlayerRewardModel rewards{.Rewards = {{{.SourceId = "Default"}}}};
    GameEndResultDto result{.Players = {{{.UserId = userId, .IsWinner = true, .Rewards = rewards}, {}}},
                            .WinnerId = userId};
    if (names) {
        for (std::size_t index = 0; index < 2; ++index) {
            UserInfoModel player;
            player.Name = index == 0 ? names->first : names->second;
            result.Players->at(index).UpdatedUserInfo = std::move(player);
        }
    }
    return result;
}

/// What the frames of an opening cost this thread.
struct Opening {
    Milliseconds Total{};
    Milliseconds Worst{};
    int Frames = 0;
};

void Report(benchmark::State& state, const std::vector<Opening>& openings) {
    double worst = 0;
    double frames = 0;
    for (const Opening& opening : openings) {
        worst = std::max(worst, opening.Worst.count());
        frames += opening.Frames;
    }
    state.counters["worst frame ms"] = worst;
    state.counters["frames"] = frames / static_cast<double>(openings.size());
}

/// A client whose sprites are made on a second thread, as in a window, and which has drawn its home screen.
class Device {
public:
    explicit Device(std::optional<std::pair<std::string, std::string>> names = {}) : _client(_world.AddClient()) {
        _client.Backend().SetLive(true);
        _world.Boot(_client);
        Open([] {}, [this] { return _client.IsShown("PlayButton"); });
        Settle();
        _client.GetService<Gameplay::IGameSessionService>().SetGameEndResultDto(
            WinOf(_client.GetService<Network::IUserDataService>().UserId().value(), std::move(names)));
    }

    ~Device() { benchmark::DoNotOptimize(_world.End()); }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Testing::TestClient& Client() { return _client; }

    /// Steps and draws frames from `request` on until one shows what `isOpen` looks for, and gives what they cost this
    /// thread: the steps, and all of the drawing that comes before SDL. Between frames the sprite thread has the time
    /// that it has in a window.
    Opening Open(const std::function<void()>& request, const std::function<bool()>& isOpen) {
        Opening opening;
        Milliseconds start = Platform::ThreadTime();
        request();
        for (bool isShown = false; !isShown;) {
            _world.Step();
            isShown = isOpen();
            benchmark::DoNotOptimize(_client.GetEngine().Get<Renderer>().Build());
            const Milliseconds cost = Platform::ThreadTime() - start;
            opening.Total += cost;
            opening.Worst = std::max(opening.Worst, cost);
            ++opening.Frames;

            std::this_thread::sleep_for(std::chrono::duration<float>(_world.FrameTime));
            start = Platform::ThreadTime();
        }
        return opening;
    }

    /// Lets what a screen plays at its opening play out.
    void Settle() {
        int framesLeft = SettlingFrames;
        Open([] {}, [&framesLeft] { return --framesLeft <= 0; });
    }

private:
    static constexpr int SettlingFrames = 90;

    Testing::World _world;
    Testing::TestClient& _client;
};

/// From the event until a frame with the screen's last part has been drawn, in a game that has not shown the screen
/// yet.
void OpenFirstTime(benchmark::State& state, std::string_view eventName, std::string_view lastPart,
                   const Payload& event = {}) {
    std::vector<Opening> openings;
    for (auto _ : state) {
        std::optional<Device> device;
        device.emplace();
        Testing::TestClient& client = device->Client();

        openings.push_back(
            device->Open([&] { client.Fire(eventName, event); }, [&] { return client.IsShown(lastPart); }));
        state.SetIterationTime(openings.back().Total.count() / 1000);
        device.reset();
    }
    Report(state, openings);
}

/// The game end, with names of two scripts that no font of the game has, whose fonts are opened as it opens.
void OpenGameEndWithNamesInScripts(benchmark::State& state) {
    std::vector<Opening> openings;
    for (auto _ : state) {
        std::optional<Device> device;
        device.emplace(std::pair<std::string, std::string>("می‌خواهم", "क्षत्रिय"));
        Testing::TestClient& client = device->Client();
        openings.push_back(
            device->Open([&] { client.Fire(EventNames::EndGame); }, [&] { return client.IsShown("Celebration"); }));
        state.SetIterationTime(openings.back().Total.count() / 1000);
        device.reset();
    }
    Report(state, openings);
}

/// The same on the way back home, which has been shown before.
void OpenHome(benchmark::State& state) {
    Device device;
    Testing::TestClient& client = device.Client();
    std::vector<Opening> openings;
    for (auto _ : state) {
        device.Open([&] { client.Fire(EventNames::OpenBoosterSelectionScreen); },
                    [&] { return client.IsShown("Salvo"); });
        device.Settle();

        openings.push_back(device.Open([&] { client.Fire(EventNames::OpenHomeScreen); },
                                       [&] { return client.IsShown("PlayButton"); }));
        state.SetIterationTime(openings.back().Total.count() / 1000);
    }
    Report(state, openings);
}

BENCHMARK(OpenHome)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, Matchmaking, EventNames::OpenMatchmakingScreen, "Versus")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, GameEnd, EventNames::EndGame, "Celebration")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenGameEndWithNamesInScripts)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, BoosterSelection, EventNames::OpenBoosterSelectionScreen, "Salvo")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, WinnersWheel, EventNames::OpenWinnersWheelScreen, "SpinButton")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, ObjectReveal, EventNames::OpenObjectRevealPopup, "SingleRevealPanel",
                  Screens::RevealObjectEvent{.RevealObjects = {Screens::CurrencyRevealObjectModel{}}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Game
