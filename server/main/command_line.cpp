#include "server/main/command_line.h"

#include <CLI/CLI.hpp>

namespace LocalServer {

std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    Platform::Net::TlsFiles tls;
    CLI::App program("The game server of Glimora.", "glimora-server");
    program.option_defaults()->always_capture_default();
    program.set_version_flag("--version", "Glimora server " GLIMORA_VERSION, "Print the version and exit");
    program.add_option("--data", options.DataFolder, "Keep the accounts in DIR, not in the XDG data folder")
        ->type_name("DIR");
    program.add_option("--api-port", options.Api.Port, "The port of the REST API; 0 picks a free one")->type_name("N");
    program.add_option("--hub-port", options.Hub.Port, "The port of the hub; 0 picks a free one")->type_name("N");
    program.add_option("--bind", options.Api.Host, "The IP address to listen on")->type_name("ADDRESS");
    auto* certificate = program.add_option("--cert", tls.CertificateChain, "Speak HTTPS and WSS with this PEM chain");
    auto* key = program.add_option("--key", tls.PrivateKey, "The certificate's private key");
    certificate->type_name("FILE")->default_str("")->needs(key);
    key->type_name("FILE")->default_str("")->needs(certificate);
    program.add_flag("--end-with-input", options.EndsWithInput,
                     "Stop when standard input ends, as a parent's pipe does");
    program.add_flag("--searches-choose-games", options.SearchesChooseGames,
                     "For testing: let a search's seed and mode bind a game between two people too");
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        return ExitCode{program.exit(outcome)};
    }

    options.Hub.Host = options.Api.Host;
    if (*certificate) options.Api.Tls = options.Hub.Tls = tls;
    return options;
}

} // namespace LocalServer
