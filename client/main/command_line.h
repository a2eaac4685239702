#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "client/net/settings/client_settings.h"

namespace Game {

struct LaunchOptions {
    std::optional<std::filesystem::path> ProfileFolder;
    std::optional<ServerAddresses> Server;
    bool IsDebug = false;
};

struct ExitCode {
    int Value = 0;
};

/// The options to start with, or the code to end with once the help, the version or a mistake has been printed.
std::variant<LaunchOptions, ExitCode> ParseCommandLine(int argumentCount, const char* const* arguments);

} // namespace Game
