#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/descriptor.h"
#include "platform/core/file.h"

namespace Platform {

/// Keeps a folder to one user at a time. The system releases it however its process ends, and no child inherits it.
class FolderLock {
public:
    /// Makes the folder if need be. None while someone else holds it; throws `std::system_error` for any other trouble.
    /// Something other than a file in the lock's place, as a pipe, a device or a folder, is set aside for a new lock.
    static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

    /// What stood in the lock's place, if it had to be set aside.
    const std::optional<SetAsideFile>& SetAside() const { return _setAside; }

private:
    FolderLock(Descriptor file, std::optional<SetAsideFile> setAside)
        : _file(std::move(file)), _setAside(std::move(setAside)) {}

    Descriptor _file;
    std::optional<SetAsideFile> _setAside;
};

} // namespace Platform
