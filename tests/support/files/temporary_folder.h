#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// An empty folder that lasts as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file, with the folders above it, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
