/*
 * Carries out the program's subcommands and turns their outcomes into exit codes. Results go to
 * standard output, while refusals, errors and progress go to standard error, so the output can be
 * piped on by itself.
 */
#include "tools/sim/main/commands.h"

#include <cstdlib>

#include <unistd.h>

#include "platform/core/file.h"
#include "platform/core/json.h"
#include "shared/state/host/server_logger.h"
#include "tools/sim/bench/bench.h"
#include "tools/sim/replay/replay.h"

namespace GlimoraSim {
namespace {

// Returns to the start of the terminal's line and erases it.
constexpr std::string_view ClearLine = "\r\x1b[K";

/// Tells why an action was refused, without getting between the snapshots.
class StandardErrorLog final : public IServerLogger {
public:
    StandardErrorLog() { SetLogLevel(LogLevel::Error); }

private:
    void Write(LogLevel, std::string_view message, std::string_view) override { fmt::print(stderr, "{}\n", message); }
};

std::string Summary(const SoakTally& tally) {
    return fmt::format("games={} turns={} resyncs={} desyncs={} errors={}", tally.Games, tally.Turns, tally.Resyncs,
                       tally.Desyncs, tally.Errors);
}

} // namespace

void PrintError(std::string_view message) {
    fmt::print(stderr, "glimora-sim: {}\n", message);
}

int ReplayCommand(const std::string& file) {
    StandardErrorLog log;
    ReplayFile game;
    std::optional<Replay> replay;
    // Covers only reading the file and setting up the game, whose errors mean bad input. What is
    // thrown while playing goes on to `main`, which exits with the general failure code.
    try {
        game = ParseReplay(Platform::ReadFile(file), file);
        replay.emplace(game.Terms, log);
    } catch (const std::exception& error) {
        PrintError(error.what());
        return BadInput;
    }
    fmt::print("{}\n", Platform::ToJson(replay->Start()));
    for (const Action& action : game.Actions) fmt::print("{}\n", Platform::ToJson(replay->Play(action)));
    return EXIT_SUCCESS;
}

int SoakCommand(const SoakOptions& options) {
    // Progress is drawn only on a terminal, so a redirected error stream gets no control
    // characters.
    const bool showsProgress = isatty(STDERR_FILENO) != 0;
    const SoakTally tally = RunSoak(options, [&](const SoakTally& game, const SoakTally& total) {
        if (showsProgress) fmt::print(stderr, "{}", ClearLine);
        for (const std::string& failure : game.Failures) fmt::print("{}\n", failure);
        // Standard output may be buffered, so the failures are pushed out before the progress line
        // is drawn again beneath them.
        std::fflush(stdout);
        // Whole percents, rounded down: 7 games of 16 show as 43%.
        if (showsProgress) fmt::print(stderr, "{:3}%  {}", 100 * total.Games / options.GameCount, Summary(total));
    });
    if (showsProgress) fmt::print(stderr, "{}", ClearLine);
    fmt::print("{}\n", Summary(tally));
    return tally.Failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int BenchCommand(int gameCount) {
    const BenchResult result = RunBench(gameCount);
    // Divides by the ticks, so at least one must have been played. The command line accepts no
    // game count below 1.
    fmt::print("games={} ticks={} ns_per_tick={} signature={:016x}\n", gameCount, result.Ticks,
               result.Duration.count() / result.Ticks, result.Signature);
    return EXIT_SUCCESS;
}

} // namespace GlimoraSim
