#pragma once

#include <filesystem>
#include <optional>

namespace Platform::Net {

/// Whose certificates a client believes. It always checks the chain and the host's name.
struct Trust {
    /// A PEM file of authorities, beside those of the system.
    std::optional<std::filesystem::path> ExtraAuthorities;
};

} // namespace Platform::Net
