#pragma once

#include <filesystem>
#include <string_view>

namespace Platform::Engine {

/// The application's folder in the user's XDG data folder. Throws when the environment names no home.
std::filesystem::path DefaultProfileFolder(std::string_view application);

} // namespace Platform::Engine
