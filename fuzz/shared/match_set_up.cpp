// What a hub server offers as the next match: the input is the payload of its message "MatchSuccess". The client reads
// it as the matchmaking screen does and refuses, by the shared check, what cannot be played or shown. What it accepts
// it plays as the server's follower does from the first frames: the board is made, the game starts, and its first
// turn runs for two seconds.

#include <cstdint>

#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "platform/core/json.h"
#include "shared/board/simulation/playable_game.h"
#include "shared/state/board/initial_board_model.h"
#include "shared/state/hub/match_making_dtos.h"
#include "tests/support/simulation/test_simulation.h"

namespace {

using namespace Testing;
using Kind = GameplayMessageType;

constexpr int TicksAfterward = 120;

/// As the screen takes it: a message without the match's terms or players is dropped.
std::optional<MatchMakingResponseDto> ReadOffer(std::string_view text) {
    std::optional<MatchMakingResponseDto> offer;
    Fuzz::ExpectOnlyJsonErrors([&] { offer = Platform::FromJson<MatchMakingResponseDto>(text); });
    if (offer && (!offer->GameDefinition || !offer->Players)) return std::nullopt;
    return offer;
}

SimulationOptions TermsOf(const MatchMakingResponseDto& offer) {
    const GameDefinitionModel& game = *offer.GameDefinition;
    return {.Mode = game.GameMode,
            .Seed = game.RandomSeed,
            .RoundCount = game.RoundCount,
            .MoveCount = game.MoveCount,
            .RoundTime = game.RoundTime,
            .BoardWidth = game.BoardWidth,
            .BoardHeight = game.BoardHeight,
            .Rule = game.Rule,
            .Players = {.Players = *offer.Players, .StarterPlayerId = offer.StarterUserId},
            .IsServer = false};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto offer = ReadOffer(Fuzz::TextOf(data, size));
    if (!offer) return 0;

    std::optional<std::string> fault;
    Fuzz::ExpectNoException(
        [&] { fault = FindSetUpFault(*offer->GameDefinition, *offer->Players, offer->StarterUserId); });
    if (fault) return 0;

    Fuzz::ExpectNoException([&] {
        TestSimulation follower(TermsOf(*offer));
        follower.Tick();
        const auto boards = follower.Sent<Kind::BoardInitialized>();
        const GameDefinitionModel& game = *offer->GameDefinition;
        if (boards.size() != 1 || std::ssize(boards.front()->Pieces) != game.BoardWidth * game.BoardHeight)
            Fuzz::Fail("An accepted match did not begin with one full board.");

        follower.Send<Kind::StartGame>();
        follower.Tick(TicksAfterward);
        if (!follower.Context().isGameStart()) Fuzz::Fail("An accepted match did not start.");
    });
    return 0;
}
