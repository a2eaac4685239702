/*
 * Finds folders at run time: the program's own through the /proc link to its executable, the
 * assets relative to that, and user data from the environment.
 */
#include "platform/core/installation.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform {
namespace {

std::filesystem::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives an empty path, which is not absolute and so is passed over as a
    // relative one is.
    return value ? value : "";
}

} // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path AssetsFolder() {
    const auto program = ProgramFolder();
    // The first folder found wins; for a program in /usr/bin the second candidate is
    // /usr/share/glimora/assets.
    for (const auto& folder : {program / "assets", program.parent_path() / "share/glimora/assets"}) {
        if (std::filesystem::is_directory(folder)) return std::filesystem::canonical(folder);
    }
    throw std::runtime_error("The game's assets are missing beside " + program.string());
}

std::filesystem::path UserDataFolder(std::string_view application) {
    if (const auto data = FolderIn("XDG_DATA_HOME"); data.is_absolute()) return data / application;
    if (const auto home = FolderIn("HOME"); home.is_absolute()) return home / ".local" / "share" / application;
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME names a folder for the user's data.");
}

} // namespace Platform
