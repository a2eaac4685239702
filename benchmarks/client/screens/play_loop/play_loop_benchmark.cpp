/*
 * Measures the time a client needs to bring up each screen for the first time. Every iteration
 * builds a new world, boots a client in it and stores the result of a won game, all with the clock
 * stopped. Then it fires one event and steps the world until the awaited part is shown. The
 * registrations share this one routine and differ in event, awaited part and payload.
 */
#include <benchmark/benchmark.h>

#include "client/app/names/event_names.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "tests/support/world/matches.h"

namespace Game {
namespace {

GameEndResultDto WinOf(Guid userId) {
    const PlayerRewardModel rewards{.Rewards = {{{.SourceId = "Default"}}}};
    return {.Players = {{{.UserId = userId, .IsWinner = true, .Rewards = rewards}, {}}}, .WinnerId = userId};
}

/// From the event until the last of the screen's parts is there, in a fresh game, which has yet to read its assets.
void OpenFirstTime(benchmark::State& state, std::string_view eventName, std::string_view lastPart,
                   const Payload& event = {}) {
    // Stands outside the loop so that emplace tears down the previous iteration's world while
    // timing is paused; the last one goes after the loop.
    std::optional<Testing::World> world;
    for (auto _ : state) {
        state.PauseTiming();
        Testing::TestClient& client = world.emplace().BootClient();
        world->StepFor(500ms);
        client.GetService<Gameplay::IGameSessionService>().SetGameEndResultDto(
            WinOf(client.GetService<Network::IUserDataService>().UserId().value()));
        state.ResumeTiming();

        client.Fire(eventName, event);
        world->StepUntil([&] { return client.IsShown(lastPart); });
    }
}
BENCHMARK_CAPTURE(OpenFirstTime, Matchmaking, EventNames::OpenMatchmakingScreen, "Versus")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, GameEnd, EventNames::EndGame, "Celebration")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, BoosterSelection, EventNames::OpenBoosterSelectionScreen, "Salvo")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFirstTime, WinnersWheel, EventNames::OpenWinnersWheelScreen, "SpinButton")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
// This event alone carries a payload, with one object to reveal; the other registrations use the
// empty default.
BENCHMARK_CAPTURE(OpenFirstTime, ObjectReveal, EventNames::OpenObjectRevealPopup, "SingleRevealPanel",
                  Screens::RevealObjectEvent{.RevealObjects = {Screens::CurrencyRevealObjectModel{}}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Game
