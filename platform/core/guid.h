#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace Platform {

/// A 128-bit identifier. The default, all zeros, is an identifier like any other: absent is `std::optional`.
class Guid {
public:
    /// In the order of the text form.
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    /// A random (version 4) identifier, from the operating system and never from a game's random service.
    static Guid NewGuid();

    /// Reads 32 hexadecimal digits in either case, plain or in groups of 8-4-4-4-12.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);

    /// Lower case, in groups of 8-4-4-4-12.
    std::string ToString() const;
    const Bytes& ToBytes() const { return _bytes; }

    auto operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

} // namespace Platform

template <>
struct std::hash<Platform::Guid> {
    std::size_t operator()(const Platform::Guid& guid) const noexcept;
};
