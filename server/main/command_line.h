#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "platform/net/transport/listener.h"
#include "server/login/credentials.h"

namespace LocalServer {

struct LaunchOptions {
    std::optional<std::filesystem::path> DataFolder;
    Platform::Net::ListenAddress Api{.Port = 44313};
    Platform::Net::ListenAddress Hub{.Port = 44371};
    bool EndsWithInput = false;
    /// For the server of one player's game, which has nobody else's accounts to keep.
    bool SetsAsideDamagedDatabase = false;
    Platform::TimeSpan TokenLifetime = DefaultTokenLifetime;
    bool SearchesChooseGames = false;
    /// Given `--bind`: players of other machines may share it.
    bool IsShared = false;
};

struct ExitCode {
    int Value;
};

/// The options or, when the command line is wrong or only asks for help, the code to exit with after what was printed.
std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments);

} // namespace LocalServer
