#pragma once

#include <cstdint>

/// 32-bit arithmetic that wraps on overflow, as it does on the game server.
namespace ZQ::Tessaro::Shared::Wrapping {

constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Multiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// Mixes one more member into a record's hash code.
constexpr std::int32_t MixHash(std::int32_t hash, std::int32_t member) {
    constexpr std::int32_t Factor = 397;
    return Multiply(hash, Factor) ^ member;
}

} // namespace ZQ::Tessaro::Shared::Wrapping
