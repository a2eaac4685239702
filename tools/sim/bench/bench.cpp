/*
 * Times the rules over a fixed series of games and boils their outcomes down to one number.
 * `RunBench` uses the numbers from 0 as seeds, and `PlayGame` draws everything else from its seed.
 * Each game adds its ticks and its final digest to the shared result.
 */
#include "tools/sim/bench/bench.h"

#include "tools/sim/players/error_log.h"
#include "tools/sim/players/game_digest.h"
#include "tools/sim/players/local_game.h"
#include "tools/sim/players/random_player.h"
#include "tools/sim/players/sample_terms.h"

namespace GlimoraSim {
namespace {

/// As quick as the simulation's own bot.
constexpr PlayStyle ScriptedBot{.MinThinkTime = 3.5f, .MaxThinkTime = 4.25f};
constexpr int MaxTicksPerGame = 1'000'000;

// The 64-bit FNV-1a hash.
constexpr std::uint64_t EmptyHash = 0xcbf29ce484222325;
constexpr std::uint64_t HashPrime = 0x100000001b3;

std::uint64_t Hash(std::uint64_t hash, std::string_view text) {
    // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which would
    // give another hash there.
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * HashPrime;
    return hash;
}

// The order of draws from `dice` is part of the signature: the terms first, then the player's
// seed.
void PlayGame(std::uint32_t seed, BenchResult& result) {
    Dice dice(seed);
    MatchTerms terms = DrawTerms(dice);
    terms.Players.Players.back().BotPlayer.emplace();
    ErrorLog log;
    LocalGame game(terms, log);
    RandomPlayer player(FirstPlayer, ScriptedBot, dice.NextSeed());

    int ticks = 0;
    for (; !game.IsOver(); ++ticks) {
        if (ticks == MaxTicksPerGame) throw std::runtime_error(fmt::format("Game {} never ends.", seed));
        if (auto input = player.Think(game.Services(), AuthorityStep)) game.Send(std::move(*input));
        game.Tick();
    }
    result.Ticks += ticks;
    // Continues from the hash of the games before, so their number and order count as well. The
    // ticks are included, so a game that ends alike but sooner still changes the signature.
    result.Signature = Hash(result.Signature, fmt::format("{}{} ticks\n", DigestOfTurn(game.Services()), ticks));
}

} // namespace

BenchResult RunBench(int gameCount) {
    BenchResult result{.Signature = EmptyHash};
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < gameCount; ++game) PlayGame(static_cast<std::uint32_t>(game), result);
    result.Duration = std::chrono::steady_clock::now() - start;
    return result;
}

} // namespace GlimoraSim
