#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>

namespace LocalServer {

/// The server's luck outside the matches. Tests seed it, so nothing secret may come from it.
class Chance {
public:
    explicit Chance(std::optional<std::uint32_t> seed) : _generator(seed ? *seed : std::random_device{}()) {}

    /// Both ends included.
    int Between(int lowest, int highest) {
        if (highest < lowest) throw std::invalid_argument("There is nothing to draw from.");
        return std::uniform_int_distribution(lowest, highest)(_generator);
    }

    template <class List>
    auto Pick(const List& list) {
        return list.at(Between(0, static_cast<int>(list.size()) - 1));
    }

private:
    std::mt19937 _generator;
};

} // namespace LocalServer
