#pragma once

#include <cstdint>
#include <random>

namespace GlimoraSim {

/// Chance for what is not the game's own: players, networks, faults. The standard's distributions differ between
/// libraries, and a seed must give the same game everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(_engine()); }
    /// In [0, count).
    int Below(int count) { return static_cast<int>(NextSeed() % static_cast<std::uint32_t>(count)); }
    float Between(float lowest, float highest) { return lowest + (highest - lowest) * Fraction(); }
    bool Chance(float probability) { return Fraction() < probability; }

    template <class TList>
    auto OneOf(const TList& list) {
        return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
    }

private:
    float Fraction() {
        constexpr int Steps = 1 << 24;
        return static_cast<float>(Below(Steps)) / Steps;
    }

    std::mt19937 _engine;
};

} // namespace GlimoraSim
