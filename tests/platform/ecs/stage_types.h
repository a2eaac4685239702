#pragma once

namespace Game::Stage {

enum class Tint { Red, Blue };

/// A vector key with neither a hash nor a text of its own.
struct Cell {
    int X = 0;
    int Y = 0;

    bool operator==(const Cell&) const = default;
};

} // namespace Game::Stage
