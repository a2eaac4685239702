#include "client/main/command_line.h"

#include <CLI/CLI.hpp>

namespace Game {

std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    CLI::App program("Glimora, a two-player match-3 duel.", "glimora");
    program.set_version_flag("--version", "Glimora " GLIMORA_VERSION, "Print the version and exit");
    program.add_option("--profile", options.ProfileFolder, "Keep the player's data in DIR, not in the XDG data folder")
        ->type_name("DIR");
    ServerAddresses server;
    auto* api =
        program.add_option("--api", server.Api, "Play on the server with this REST address, not on a local one");
    auto* hub = program.add_option("--hub", server.Hub, "The hub address of that server");
    api->type_name("URL")->needs(hub);
    hub->type_name("URL")->needs(api);
    program.add_flag("--debug", options.IsDebug, "Switch on the development keys and the debug panel");
    try {
        program.parse(argumentCount, arguments);
        if (*api) options.Server.emplace(server).AfterRead();
    } catch (const CLI::ParseError& outcome) {
        return ExitCode{program.exit(outcome)};
    } catch (const std::invalid_argument& mistake) {
        return ExitCode{program.exit(CLI::ValidationError(mistake.what()))};
    }
    return options;
}

} // namespace Game
