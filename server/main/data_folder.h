#pragma once

#include <filesystem>
#include <string>

namespace LocalServer {

/// The folder in which a server keeps everything. No other server gets it while this object, or its process, lives.
class DataFolder {
public:
    /// Makes the folder if need be. Gives a server that is stopping a moment to let go, then throws.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path DatabaseFile() const { return _path / "server.db"; }

    /// From the folder's secrets file. A missing file is made, with a random secret.
    std::string CreditingSecret() const;

private:
    std::filesystem::path _path;
    int _lock;
};

} // namespace LocalServer
