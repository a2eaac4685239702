/*
 * Measures the curve once as a chain of straight pieces, then turns a share of that length back
 * into a curve parameter through the table of lengths, so equal shares cover nearly equal
 * distances.
 */
#include "platform/engine/tween/bezier_path.h"

#include <algorithm>

namespace Platform::Engine {

BezierPath::BezierPath(Vector2 start, Vector2 firstControl, Vector2 secondControl, Vector2 end)
    : _points{start, firstControl, secondControl, end} {
    Vector2 last = start;
    for (int piece = 1; piece <= Pieces; ++piece) {
        const Vector2 next = PointAt(static_cast<float>(piece) / Pieces);
        _lengths.at(piece) = _lengths.at(piece - 1) + Distance(last, next);
        last = next;
    }
}

Vector2 BezierPath::At(float share) const {
    const float length = Clamp01(share) * _lengths.back();
    const auto next = std::ranges::upper_bound(_lengths, length);
    // No entry lies above the full length, so a share of 1 gives the exact end, as does every
    // share of a path without length.
    if (next == _lengths.end()) return _points.back();

    const auto piece = static_cast<float>(next - _lengths.begin() - 1);
    return PointAt((piece + InverseLerp(*std::prev(next), *next, length)) / Pieces);
}

Vector2 BezierPath::PointAt(float parameter) const {
    const auto mix = [parameter](Vector2 from, Vector2 to) { return Lerp(from, to, parameter); };
    const auto& [start, first, second, end] = _points;
    const Vector2 middle = mix(first, second);
    return mix(mix(mix(start, first), middle), mix(middle, mix(second, end)));
}

} // namespace Platform::Engine
