#pragma once

namespace Game::Ladder {

/// How far `trophy` has come on the way from `from` to `to`, unclamped. A way of no length is done once it is passed.
inline float TrophyFraction(int trophy, int from, int to) {
    if (from == to) return trophy > from ? 1.0f : 0.0f;
    return (static_cast<float>(trophy) - static_cast<float>(from)) /
           (static_cast<float>(to) - static_cast<float>(from));
}

} // namespace Game::Ladder
