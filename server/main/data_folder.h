#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/process/folder_lock.h"
#include "server/storage/storage.h"

namespace LocalServer {

/// The folder in which a server keeps everything. No other server gets it while this object, or its process, lives.
class DataFolder {
public:
    /// Makes the folder if need be. Gives a server that is stopping a moment to let go, then throws. What cannot be
    /// used in the folder's place, or in its lock's, is set aside when damaged storage is.
    DataFolder(std::filesystem::path path, DamagedStorage whenDamaged);

    std::filesystem::path DatabaseFile() const { return _path / "server.db"; }

    /// From the folder's secrets file. A missing file is made, with a random secret, and so is one that cannot be read
    /// when damaged storage is set aside.
    std::string CreditingSecret();

    /// What was set aside so far, in the order found.
    const std::vector<Platform::SetAsideFile>& SetAside() const { return _setAside; }

private:
    std::filesystem::path _path;
    DamagedStorage _whenDamaged;
    std::vector<Platform::SetAsideFile> _setAside;
    Platform::FolderLock _lock;
};

} // namespace LocalServer
