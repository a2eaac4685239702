#pragma once

#include <array>
#include <cstdint>

namespace ZQ::Tessaro::SharedSimulation {

/// Knuth's subtractive generator. Every side of a match must reproduce its numbers bit for bit.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    /// One bare draw.
    std::int32_t Next();

    /// One draw in [min, max), or `min` when both are equal. Throws, without drawing, when `min` exceeds `max`.
    int Next(int min, int max);

    /// One draw in [0, 1).
    double NextDouble();

private:
    static constexpr int Lag = 55;

    /// The slot after `index`. Slots are numbered from 1 to `Lag`.
    static int After(int index) { return index % Lag + 1; }

    std::array<std::int32_t, Lag + 1> _state{};
    int _first;
    int _second;
};

} // namespace ZQ::Tessaro::SharedSimulation
