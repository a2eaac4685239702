/*
 * Finds the profile folder from the environment, preferring XDG_DATA_HOME to HOME.
 */
#include "platform/engine/device/profile.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform::Engine {
namespace {

std::filesystem::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path, which is not absolute.
    return value ? value : "";
}

} // namespace

std::filesystem::path DefaultProfileFolder(std::string_view application) {
    // An unset, empty or relative value is passed over for the next choice.
    if (const auto data = FolderIn("XDG_DATA_HOME"); data.is_absolute()) return data / application;
    if (const auto home = FolderIn("HOME"); home.is_absolute()) return home / ".local" / "share" / application;
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME names a folder for the profile.");
}

} // namespace Platform::Engine
