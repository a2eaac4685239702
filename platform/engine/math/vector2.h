/*
 * Pairs of floats with arithmetic, used alike for points, directions, sizes and scales. The
 * compound operators assign the result of the plain ones, so each rule of arithmetic stands in one
 * place. Products and quotients of two vectors work axis by axis; Dot gives the scalar product.
 * Angles go in and out in degrees and become radians just for the standard maths functions.
 */
#pragma once

#include <cmath>

#include "platform/engine/math/scalar.h"

namespace Platform {
class JsonReader;
}

namespace Platform::Engine {

/// A point, direction, size or scale. Y points up. In assets: `[x, y]`, or one number for both.
struct Vector2 {
    float X = 0;
    float Y = 0;

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 All(float value) { return {value, value}; }

    /// The unit vector at an angle, counter-clockwise from the right.
    static Vector2 FromAngle(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

    float Length() const { return std::sqrt(X * X + Y * Y); }
    /// In degrees, counter-clockwise from the right.
    float Angle() const { return ToDegrees(std::atan2(Y, X)); }
    /// The zero vector stays zero.
    Vector2 Normalized() const { return Length() > 0 ? *this / Length() : Zero(); }

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vector2 operator/(Vector2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    // A divisor of 0 is not caught and gives infinities or NaN, which is why Normalized tests the
    // length first.
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Compares exactly, so two results that differ by a rounding error are not equal.
    bool operator==(const Vector2&) const = default;

    void ReadJson(const JsonReader& json);
};

constexpr Vector2 operator*(float factor, Vector2 vector) {
    return vector * factor;
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.X * b.X + a.Y * b.Y;
}
// Each axis is taken on its own, so the result may be neither argument: (1, 5) and (3, 2) give (1,
// 2).
constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
}
constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
}
inline float Distance(Vector2 a, Vector2 b) {
    return (b - a).Length();
}

// From (0, 0) to (10, 20), a progress of 0.5 gives (5, 10) and 1.5 gives (15, 30).
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float progress) {
    return {Lerp(from.X, to.X, progress), Lerp(from.Y, to.Y, progress)};
}

} // namespace Platform::Engine
