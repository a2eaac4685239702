/*
 * Describes the program's options, parses the arguments into them, and returns either the launch
 * options or the code to exit with.
 */
#include "client/main/command_line.h"

#include "platform/command_line/command_line.h"

namespace Game {

std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    Platform::CommandLine program("Glimora, a two-player match-3 duel.", "glimora");
    program.SetVersion("Glimora " GLIMORA_VERSION);
    program.Add("--profile", options.ProfileFolder, "Keep the player's data in DIR, not in the XDG data folder")
        .Shows("DIR");
    ServerAddresses server;
    auto api = program.Add("--api", server.Api, "Play on the server with this REST address, not on a local one");
    auto hub = program.Add("--hub", server.Hub, "The hub address of that server");
    // Each address needs the other, so giving just one of them is a mistake that Parse reports.
    api.Shows("URL").Needs(hub);
    hub.Shows("URL").Needs(api);
    program.AddFlag("--debug", options.IsDebug, "Switch on the development keys and the debug panel");
    if (const auto exitCode = program.Parse(argumentCount, arguments)) return ExitCode{*exitCode};
    try {
        // Server stays empty unless an address was given, which means playing on a local server.
        // Addresses that AfterRead rejects end in an exit code instead of an exception.
        if (api) options.Server.emplace(server).AfterRead();
    } catch (const std::invalid_argument& mistake) {
        return ExitCode{program.Refuse(mistake.what())};
    }
    return options;
}

} // namespace Game
