#include "platform/engine/render/triangle_queue.h"

#include <algorithm>
#include <tuple>

namespace Platform::Engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float progress) {
    const auto channel = [&](std::uint8_t Pixel::*which) {
        return static_cast<std::uint8_t>(Lerp(from.Tint.*which, to.Tint.*which, progress) + 0.5f);
    };
    return {Lerp(from.Position, to.Position, progress),
            {channel(&Pixel::R), channel(&Pixel::G), channel(&Pixel::B), channel(&Pixel::A)},
            Lerp(from.TexturePoint, to.TexturePoint, progress)};
}

/// Keeps the part of a polygon where `depthOf` a point is not negative.
void Cut(std::span<const Vertex> polygon, std::vector<Vertex>& kept, auto depthOf) {
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = depthOf(from.Position);
        const float toDepth = depthOf(to.Position);
        if (fromDepth >= 0) kept.push_back(from);

        // Always measured from the inside, so that two triangles cut their common edge at the very same point.
        if (fromDepth > 0 && toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        if (fromDepth < 0 && toDepth > 0) kept.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
    }
}

} // namespace

void TriangleQueue::Clear() {
    _quads.clear();
    _runs.clear();
    _layerClips.clear();
    _vertices.clear();
    _batches.clear();
}

void TriangleQueue::Add(SortOrder order, const ITexture& texture, const Rect& clip, const Quad& quad) {
    const auto isFinite = [](const Vertex& corner) { return std::isfinite(corner.Position.X + corner.Position.Y); };
    if (!std::ranges::all_of(quad, isFinite)) return;

    if (_runs.empty() || _runs.back().Order != order || _runs.back().Texture != &texture || _runs.back().Clip != clip) {
        _runs.push_back({order, &texture, clip, _quads.size()});
    }
    _quads.push_back(quad);
    _runs.back().End = _quads.size();
}

void TriangleQueue::ClipLayer(SortingLayer layer, const Rect& clip) {
    _layerClips.emplace_back(layer, clip);
}

std::span<const Batch> TriangleQueue::Finish() {
    // A stable sort would allocate.
    std::ranges::sort(_runs, {}, [](const Run& run) { return std::tie(run.Order, run.Begin); });
    // Two triangles for each quad, unless a clip cuts it into more; the memory is kept from frame to frame.
    _vertices.reserve(6 * _quads.size());

    // From here on, a run's range is that of its vertices.
    for (Run& run : _runs) {
        const Rect clip = ClipOf(run);
        const std::size_t firstVertex = _vertices.size();
        for (std::size_t index = run.Begin; index < run.End && !clip.IsEmpty(); ++index) Emit(_quads[index], clip);
        run.Begin = firstVertex;
        run.End = _vertices.size();
    }
    for (const Run& run : _runs) {
        if (run.Begin == run.End) continue;
        const bool continuesBatch = !_batches.empty() && _batches.back().Texture == run.Texture;
        const Vertex* first = continuesBatch ? _batches.back().Vertices.data() : &_vertices[run.Begin];
        Batch& batch = continuesBatch ? _batches.back() : _batches.emplace_back();
        batch = {run.Texture, {first, _vertices.data() + run.End}};
    }
    return _batches;
}

Rect TriangleQueue::ClipOf(const Run& run) const {
    Rect clip = run.Clip;
    for (const auto& [layer, layerClip] : _layerClips) {
        if (layer == run.Order.Layer) clip = clip.Intersection(layerClip);
    }
    return clip;
}

void TriangleQueue::Emit(const Quad& quad, const Rect& clip) {
    if (std::ranges::all_of(quad, [&](const Vertex& corner) { return clip.Contains(corner.Position); })) {
        EmitFan(quad);
    } else {
        EmitClipped({quad[0], quad[1], quad[2]}, clip);
        EmitClipped({quad[0], quad[2], quad[3]}, clip);
    }
}

void TriangleQueue::EmitClipped(std::initializer_list<Vertex> triangle, const Rect& clip) {
    Cut(triangle, _sparePolygon, [&](Vector2 point) { return point.X - clip.Left(); });
    Cut(_sparePolygon, _polygon, [&](Vector2 point) { return clip.Right() - point.X; });
    Cut(_polygon, _sparePolygon, [&](Vector2 point) { return point.Y - clip.Bottom(); });
    Cut(_sparePolygon, _polygon, [&](Vector2 point) { return clip.Top() - point.Y; });
    EmitFan(_polygon);
}

void TriangleQueue::EmitFan(std::span<const Vertex> polygon) {
    for (std::size_t last = 2; last < polygon.size(); ++last) {
        _vertices.push_back(polygon[0]);
        _vertices.push_back(polygon[last - 1]);
        _vertices.push_back(polygon[last]);
    }
}

} // namespace Platform::Engine
