#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/descriptor.h"

namespace Platform {

/// Keeps a folder to one user at a time. The system releases it however its process ends, and no child inherits it.
class FolderLock {
public:
    /// Makes the folder if need be. None while someone else holds it; throws `std::system_error` for any other trouble.
    static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

private:
    explicit FolderLock(Descriptor file) : _file(std::move(file)) {}

    Descriptor _file;
};

} // namespace Platform
