#include "server/main/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace LocalServer {
namespace {

/// Long enough for anyone, and short enough to keep the arithmetic of the time far from its ends.
constexpr std::chrono::seconds LongestTokenLifetime = std::chrono::years(10);

const std::map<std::string, std::int64_t> Units{{"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};

} // namespace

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
    std::int64_t tokenSeconds = 0;
    program
        .add_option("--token-lifetime", tokenSeconds,
                    fmt::format("How long a login's token is valid, in seconds or with a unit: s, m, h or d. An "
                                "account keeps at most its {} newest tokens",
                                MostLiveTokens))
        ->type_name("TIME")
        ->transform(CLI::AsNumberWithUnit(Units).description(""))
        ->check(CLI::Range(std::int64_t{1}, LongestTokenLifetime.count()).description(""))
        ->default_str(fmt::format("{}d", std::chrono::floor<std::chrono::days>(options.TokenLifetime).count()));
    program.add_flag("--end-with-input", options.EndsWithInput,
                     "Stop when standard input ends, as a parent's pipe does");
    program.add_flag("--set-aside-damaged-database", options.SetsAsideDamagedDatabase,
                     "Start anew when server.db is damaged, keeping it as server.db.damaged, rather than refuse to "
                     "start; for a server that holds one player's accounts only");
    program.add_flag("--searches-choose-games", options.SearchesChooseGames,
                     "For testing: let a search's seed and mode bind a game between two people too");
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        return ExitCode{program.exit(outcome)};
    }

    options.Hub.Host = options.Api.Host;
    if (tokenSeconds > 0) options.TokenLifetime = std::chrono::seconds(tokenSeconds);
    if (*certificate) options.Api.Tls = options.Hub.Tls = tls;
    return options;
}

} // namespace LocalServer
