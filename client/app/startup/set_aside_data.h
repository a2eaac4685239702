#pragma once

#include <filesystem>
#include <vector>

namespace Game {

/// The player's own data that could not be read, and was moved aside so that the game could start anew. Whoever
/// starts the game adds it to the engine; the boot tells the player of each file once the home screen is open.
struct SetAsideData {
    std::vector<std::filesystem::path> Files;
};

} // namespace Game
