#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// The folder of the running program, where its sibling programs lie too.
std::filesystem::path ProgramFolder();

/// Beside the program in a build tree, below share/ in an installation. Throws when it is in neither place.
std::filesystem::path AssetsFolder();

/// The application's folder in the user's XDG data folder. Throws when the environment names no home.
std::filesystem::path UserDataFolder(std::string_view application);

} // namespace Platform
