#pragma once

#include <filesystem>
#include <string>

#include "platform/process/folder_lock.h"

namespace LocalServer {

/// The folder in which a server keeps everything. No other server gets it while this object, or its process, lives.
class DataFolder {
public:
    /// Makes the folder if need be. Gives a server that is stopping a moment to let go, then throws.
    explicit DataFolder(std::filesystem::path path);

    std::filesystem::path DatabaseFile() const { return _path / "server.db"; }

    /// From the folder's secrets file. A missing file is made, with a random secret.
    std::string CreditingSecret() const;

private:
    std::filesystem::path _path;
    Platform::FolderLock _lock;
};

} // namespace LocalServer
