#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/net/settings/client_settings.h"
#include "platform/core/file.h"
#include "platform/process/child_process.h"

namespace Game {

/// `glimora-server` on free loopback ports, for as long as this object and its process last.
class LocalServerProcess {
public:
    /// Returns without waiting for the server.
    explicit LocalServerProcess(std::filesystem::path dataFolder);

    /// Waits until it listens. Throws if it does not come to that.
    ServerAddresses AwaitAddresses();

    /// Known once it listens.
    std::optional<std::string> CreditingSecret() const;

    /// The damaged files of its data that the server moved away before it listened, to start anew.
    const std::vector<SetAsideFile>& SetAside() const { return _setAside; }

private:
    std::filesystem::path _dataFolder;
    ChildProcess _process;
    std::vector<SetAsideFile> _setAside;
};

} // namespace Game
