#pragma once

#include <filesystem>

namespace Platform {

/// The folder of the running program, where its sibling programs lie too.
std::filesystem::path ProgramFolder();

/// Beside the program in a build tree, below share/ in an installation. Throws when it is in neither place.
std::filesystem::path AssetsFolder();

} // namespace Platform
