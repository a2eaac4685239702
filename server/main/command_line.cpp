/*
 * Binds each option to a field of LaunchOptions, or to a local where the value needs a further
 * step, and lets the parser write through those bindings. What no option sets directly is worked
 * out after parsing: the hub's host, whether the server is shared, the token lifetime and the TLS
 * files of both listeners.
 */
#include "server/main/command_line.h"

#include <fmt/format.h>

#include "platform/command_line/command_line.h"

namespace LocalServer {
namespace {

/// Long enough for anyone, and short enough to keep the arithmetic of the time far from its ends.
constexpr std::chrono::seconds LongestTokenLifetime = std::chrono::years(10);

// The factor that turns each unit into seconds: 2h is 2 times 3600, or 7200.
const std::map<std::string, std::int64_t> Units{{"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};

} // namespace

std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    Platform::Net::TlsFiles tls;
    Platform::CommandLine program("The game server of Glimora.", "glimora-server");
    program.ShowDefaults();
    program.SetVersion("Glimora server " GLIMORA_VERSION);
    program.Add("--data", options.DataFolder, "Keep the accounts in DIR, not in the XDG data folder").Shows("DIR");
    program.Add("--api-port", options.Api.Port, "The port of the REST API; 0 picks a free one").Shows("N");
    program.Add("--hub-port", options.Hub.Port, "The port of the hub; 0 picks a free one").Shows("N");
    auto bind = program.Add("--bind", options.Api.Host,
                            "The IP address to listen on, for a server that others share: one network may then open "
                            "only so many new accounts");
    bind.Shows("ADDRESS");
    auto certificate = program.Add("--cert", tls.CertificateChain, "Speak HTTPS and WSS with this PEM chain");
    auto key = program.Add("--key", tls.PrivateKey, "The certificate's private key");
    // Each of the two files needs the other, so after parsing it is enough to ask whether the
    // certificate was given.
    certificate.Shows("FILE").ShowsDefault("").Needs(key);
    key.Shows("FILE").ShowsDefault("").Needs(certificate);
    // Zero means that the option was not given, which is unambiguous because the range below
    // starts at 1. The default shown is therefore taken from the options, where 30 days give
    // "30d", and not from this variable.
    std::int64_t tokenSeconds = 0;
    program
        .Add("--token-lifetime", tokenSeconds,
             fmt::format("How long a login's token is valid, in seconds or with a unit: s, m, h or d. An account keeps "
                         "at most its {} newest tokens",
                         MostLiveTokens))
        .Shows("TIME")
        .WithUnits(Units)
        .InRange(1, LongestTokenLifetime.count())
        .ShowsDefault(fmt::format("{}d", std::chrono::floor<std::chrono::days>(options.TokenLifetime).count()));
    program.AddFlag("--end-with-input", options.EndsWithInput,
                    "Stop when standard input ends, as a parent's pipe does");
    program.AddFlag("--set-aside-damaged-database", options.SetsAsideDamagedDatabase,
                    "Start anew when server.db is damaged, keeping it as server.db.damaged, rather than refuse to "
                    "start; for a server that holds one player's accounts only");
    program.AddFlag("--searches-choose-games", options.SearchesChooseGames,
                    "For testing: let a search's seed and mode bind a game between two people too");
    // The test is whether there is a code, not whether it is zero, so a request for help that
    // exits with 0 stops here too.
    if (const auto exitCode = program.Parse(argumentCount, arguments)) return ExitCode{*exitCode};

    // The address option writes to the API's host alone. The copy has to wait for the parser, or
    // the hub would keep listening on the default address.
    options.Hub.Host = options.Api.Host;
    // What counts is that the option was given, not its value, so naming the default address also
    // makes the server shared.
    options.IsShared = static_cast<bool>(bind);
    // Without the option the lifetime keeps the default it was made with.
    if (tokenSeconds > 0) options.TokenLifetime = std::chrono::seconds(tokenSeconds);
    if (certificate) options.Api.Tls = options.Hub.Tls = tls;
    return options;
}

} // namespace LocalServer
