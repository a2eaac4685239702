#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/main/command_line.h"
#include "server/main/data_folder.h"
#include "server/server.h"
#include "server/storage/storage.h"

namespace {

using namespace LocalServer;

constexpr std::chrono::milliseconds InputCheckInterval{100};

void ReportError(std::string_view message) {
    std::fputs(fmt::format("glimora-server: {}\n", message).c_str(), stderr);
}

bool HasInputEnded() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    std::array<char, BUFSIZ> ignored;
    return poll(&input, 1, 0) > 0 && read(STDIN_FILENO, ignored.data(), ignored.size()) <= 0;
}

void Serve(const LaunchOptions& options) {
    const auto whenDamaged = options.SetsAsideDamagedDatabase ? DamagedStorage::SetAside : DamagedStorage::Refuse;
    DataFolder folder(options.DataFolder ? *options.DataFolder : Platform::UserDataFolder("glimora-server"),
                      whenDamaged);
    const std::string creditingSecret = folder.CreditingSecret();
    std::vector<Platform::SetAsideFile> setAside = folder.SetAside();
    const auto setDatabaseAside = [&](std::filesystem::path aside) {
        setAside.push_back({.Path = std::move(aside), .Reason = folder.DatabaseFile().string() + " was damaged"});
    };
    if (const auto aside = CheckStorage(folder.DatabaseFile(), whenDamaged)) setDatabaseAside(*aside);
    const Platform::SystemClock clock;
    const auto open = [&] {
        return std::make_unique<Server>(clock, ServerSettings{.DatabaseFile = folder.DatabaseFile(),
                                                              .CreditingSecret = creditingSecret,
                                                              .TokenLifetime = options.TokenLifetime,
                                                              .SearchesChooseGames = options.SearchesChooseGames,
                                                              .IsShared = options.IsShared,
                                                              .OnError = ReportError});
    };
    std::unique_ptr<Server> opened;
    try {
        opened = open();
    } catch (const Platform::Sqlite::DamagedDatabaseError& damage) {
        // Damage that the check could not see, met as the server read what it needs to start.
        setDatabaseAside(SetAsideOrRefuse(folder.DatabaseFile(), whenDamaged, damage));
        opened = open();
    }
    Server& server = *opened;
    for (const auto& file : setAside) {
        ReportError(fmt::format("{}; it is set aside as {}.", file.Reason, file.Path.string()));
        fmt::print("set-aside file={}\n", file.Path.string());
    }

    Platform::Net::Listener listener;
    listener.StopOnSignals();
    // A signal stops the server under players who may still be playing, who do not lose by it. The end of the input is
    // the end of the game that started the server, whose player has gone even if the connection has not yet closed.
    Departure departure = Departure::OnlyTheAway;
    // Before the players' connections close, which would make them all seem to have gone at once.
    listener.OnStop([&server, &departure] {
        try {
            server.SettleMatchesInPlay(departure);
        } catch (const std::exception& error) {
            ReportError(fmt::format("The matches in play could not be paid: {}", error.what()));
        }
    });
    if (options.EndsWithInput) {
        listener.Every(InputCheckInterval, [&] {
            if (!HasInputEnded()) return;
            departure = Departure::Everyone;
            listener.Stop();
        });
    }
    const std::string api = listener.Listen(options.Api, server.ApiEndpoint());
    const std::string hub = listener.Listen(options.Hub, server.HubEndpoint());
    listener.Every(Server::TickInterval, [&] { server.Tick(); });
    fmt::print("listening api={} hub={}\n", api, hub);
    std::fflush(stdout);
    listener.Run();
}

} // namespace

int main(int argumentCount, char** arguments) {
    const auto request = ParseCommandLine(argumentCount, arguments);
    if (const auto* exit = std::get_if<ExitCode>(&request)) return exit->Value;

    // Whoever reads the output may go first.
    std::signal(SIGPIPE, SIG_IGN);
    // The accounts are for the owner's eyes only.
    umask(S_IRWXG | S_IRWXO);
    try {
        Serve(std::get<LaunchOptions>(request));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        ReportError(error.what());
        return EXIT_FAILURE;
    }
}
