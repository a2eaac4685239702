/*
 * Reads the command line and hands over to one of the three commands. `Run` first describes all
 * options, then parses, then calls the command chosen; `main` catches whatever a command throws.
 */
#include <cstdlib>
#include <limits>

#include <CLI/CLI.hpp>

#include "tools/sim/main/commands.h"

namespace {

using namespace GlimoraSim;

// The parser writes to `gameCount` only while parsing, so the variable must live until then.
void AddGameCount(CLI::App& command, int& gameCount) {
    command.add_option("--games", gameCount, "How many games to play")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
}

int Run(int argumentCount, char** arguments) {
    CLI::App program("Plays Glimora's rules without a window.", "glimora-sim");
    // Exactly one subcommand is needed, which is why `Run` can take bench for granted once the
    // other two are ruled out.
    program.require_subcommand(1);

    std::string file;
    CLI::App& replay = *program.add_subcommand("replay", "Play a game from a file, printing a snapshot per action");
    replay.add_option("FILE", file, "The game and its actions, as JSON")->required();

    SoakOptions soakOptions;
    std::int64_t seed = soakOptions.Seed;
    CLI::App& soak = *program.add_subcommand("soak", "Play online games, comparing both followers with the authority");
    AddGameCount(soak, soakOptions.GameCount);
    soak.add_option("--seed", seed, "The seed of the first game")->capture_default_str();
    soak.add_flag("--faults", soakOptions.HasFaults, "Lose inputs and connections, corrupt boards, pause followers");

    int benchGameCount = 200;
    AddGameCount(*program.add_subcommand("bench", "Time the rules, and print their signature"), benchGameCount);

    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        // The library also throws when asked for help, with a code of success. Its various error
        // codes all become `BadInput`.
        return program.exit(outcome) == EXIT_SUCCESS ? EXIT_SUCCESS : BadInput;
    }
    // Keeps the lower 32 bits, so -1 becomes 4294967295.
    soakOptions.Seed = static_cast<std::uint32_t>(seed);
    if (replay.parsed()) return ReplayCommand(file);
    return soak.parsed() ? SoakCommand(soakOptions) : BenchCommand(benchGameCount);
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        PrintError(error.what());
        return EXIT_FAILURE;
    }
}
