/*
 * Holds a colour as four floats and does its arithmetic channel by channel, opacity included.
 * Results are not clamped, so sums may pass 1 and differences may fall below 0 until `ToByte`
 * brings them back into range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/scalar.h"

namespace Platform::Engine {

/// Red, green, blue and opacity from 0 to 1. In assets: "#rrggbb" or "#rrggbbaa", in quotes.
struct Color {
    // A default colour is opaque white, which leaves another unchanged when used as a tint.
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr float ByteMaximum = 255;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / ByteMaximum, g / ByteMaximum, b / ByteMaximum, a / ByteMaximum};
    }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> TryParse(std::string_view text);

    // Clamps first, since converting a float outside the byte's range is undefined. Adding 0.5
    // rounds to the nearest: 0.5 becomes 127.5, then 128. A byte that went through `FromBytes`
    // comes back unchanged.
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * ByteMaximum + 0.5f);
    }

    /// "#rrggbb", or "#rrggbbaa" unless it is opaque.
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(const Color& other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    // The factor scales opacity too: opaque white times 0.5 is a half-transparent grey. Use
    // `WithAlpha` to change opacity alone.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

// Mixes opacity like the other channels, so halfway from `Clear` to `White` is grey at half
// opacity.
constexpr Color Lerp(const Color& from, const Color& to, float progress) {
    return {Lerp(from.R, to.R, progress), Lerp(from.G, to.G, progress), Lerp(from.B, to.B, progress),
            Lerp(from.A, to.A, progress)};
}

} // namespace Platform::Engine
