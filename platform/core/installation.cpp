#include "platform/core/installation.h"

#include <stdexcept>

namespace Platform {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path AssetsFolder() {
    const auto program = ProgramFolder();
    for (const auto& folder : {program / "assets", program.parent_path() / "share/glimora/assets"}) {
        if (std::filesystem::is_directory(folder)) return std::filesystem::canonical(folder);
    }
    throw std::runtime_error("The game's assets are missing beside " + program.string());
}

} // namespace Platform
