/*
 * Starts the game server as a child process on a data folder and learns its addresses from the
 * lines it prints. AwaitAddresses also collects the files that the server reports as set aside.
 */
#include "client/main/local_server_process.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/file.h"
#include "platform/core/installation.h"
#include "platform/core/json.h"
#include "shared/state/settings/secrets.h"

namespace Game {
namespace {

constexpr auto LongestStart = 20s;

/// Reads "listening api=URL hub=URL".
std::optional<ServerAddresses> ParseGreeting(std::string_view line) {
    constexpr std::string_view ApiLabel = "listening api=";
    constexpr std::string_view HubLabel = " hub=";
    const std::size_t hub = line.find(HubLabel);
    // For "listening api=A hub=B" the hub label is found at 15 and the first label is 14 long, so
    // Api gets one character, "A".
    if (!line.starts_with(ApiLabel) || hub == std::string_view::npos) return std::nullopt;
    return ServerAddresses{.Api = std::string(line.substr(ApiLabel.size(), hub - ApiLabel.size())),
                           .Hub = std::string(line.substr(hub + HubLabel.size()))};
}

} // namespace

// The process arguments use _dataFolder, so that member must be initialised first. Port 0 leaves
// the choice of a free port to the system, which is why the addresses have to be read back.
LocalServerProcess::LocalServerProcess(std::filesystem::path dataFolder)
    : _dataFolder(std::filesystem::absolute(dataFolder)),
      _process(ProgramFolder() / "glimora-server", {"--data", _dataFolder.string(), "--api-port", "0", "--hub-port",
                                                    "0", "--end-with-input", "--set-aside-damaged-database"}) {}

ServerAddresses LocalServerProcess::AwaitAddresses() {
    constexpr std::string_view SetAsideLabel = "set-aside file=";
    // One deadline covers all lines, so reports of files set aside do not prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + LongestStart;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Time already used up counts as 0. No line in time becomes an empty one, which is no
        // greeting and so ends in the exception below.
        const std::string line = _process.ReadLine(std::max(left, 0ms)).value_or("");
        if (line.starts_with(SetAsideLabel)) {
            _setAside.push_back({.Path = line.substr(SetAsideLabel.size()), .Reason = "its server could not use it"});
            continue;
        }
        if (auto addresses = ParseGreeting(line)) return std::move(*addresses);
        throw std::runtime_error("The local game server did not start.");
    }
}

std::optional<std::string> LocalServerProcess::CreditingSecret() const {
    // Read from the file on each call; nothing is kept.
    return FromJson<Secrets>(ReadFile(_dataFolder / Secrets::SecretsFileName)).TEST_BUY_GOLD_SECRET;
}

} // namespace Game
