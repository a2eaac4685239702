#include "client/main/command_line.h"

#include <CLI/CLI.hpp>

namespace Game {

std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    CLI::App program("Glimora, a two-player match-3 duel.", "glimora");
    program.set_version_flag("--version", "Glimora " GLIMORA_VERSION, "Print the version and exit");
    program.add_option("--profile", options.ProfileFolder, "Keep the player's data in DIR, not in the XDG data folder")
        ->type_name("DIR");
    program.add_flag("--debug", options.IsDebug, "Switch on the development keys and the debug panel");
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        return ExitCode{program.exit(outcome)};
    }
    return options;
}

} // namespace Game
