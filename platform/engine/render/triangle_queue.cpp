#include "platform/engine/render/triangle_queue.h"

#include <algorithm>
#include <optional>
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
    _gatherings.clear();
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
    Gather();

    // Two triangles for each quad, unless a clip cuts it into more; the memory is kept from frame to frame. The
    // batches are cut from the vertices once they are all there, since a clip may move them.
    _vertices.reserve(6 * _quads.size());
    for (Gathering& gathering : _gatherings) {
        gathering.FirstVertex = _vertices.size();
        for (std::size_t index = gathering.FirstRun; index != NoRun; index = _runs[index].Next) {
            const Run& run = _runs[index];
            for (std::size_t quad = run.Begin; quad < run.End; ++quad) Emit(_quads[quad], run.Clip);
        }
    }
    for (std::size_t index = 0; index < _gatherings.size(); ++index) {
        const Gathering& gathering = _gatherings[index];
        const std::size_t end = index + 1 < _gatherings.size() ? _gatherings[index + 1].FirstVertex : _vertices.size();
        if (end == gathering.FirstVertex) continue;
        const bool continuesBatch = !_batches.empty() && _batches.back().Texture == gathering.Texture;
        const Vertex* first = continuesBatch ? _batches.back().Vertices.data() : &_vertices[gathering.FirstVertex];
        Batch& batch = continuesBatch ? _batches.back() : _batches.emplace_back();
        batch = {gathering.Texture, {first, _vertices.data() + end}};
    }
    return _batches;
}

bool TriangleQueue::Extent::Meets(const Extent& other) const {
    // Wider by a little than the pixel centres that the triangles can cover, however a rasterizer rounds their edges.
    constexpr float Margin = 1.f / 64;
    return Low.X <= other.High.X + Margin && other.Low.X <= High.X + Margin && Low.Y <= other.High.Y + Margin &&
           other.Low.Y <= High.Y + Margin;
}

TriangleQueue::Extent TriangleQueue::Extent::With(const Extent& other) const {
    return {{std::min(Low.X, other.Low.X), std::min(Low.Y, other.Low.Y)},
            {std::max(High.X, other.High.X), std::max(High.Y, other.High.Y)}};
}

/// What the run's quads cover within its clip, if anything.
std::optional<TriangleQueue::Extent> TriangleQueue::ExtentOf(const Run& run) const {
    Extent extent{_quads[run.Begin][0].Position, _quads[run.Begin][0].Position};
    for (std::size_t index = run.Begin; index < run.End; ++index) {
        for (const Vertex& corner : _quads[index]) extent = extent.With({corner.Position, corner.Position});
    }
    const Extent within{{std::max(extent.Low.X, run.Clip.Left()), std::max(extent.Low.Y, run.Clip.Bottom())},
                        {std::min(extent.High.X, run.Clip.Right()), std::min(extent.High.Y, run.Clip.Top())}};
    if (within.Low.X > within.High.X || within.Low.Y > within.High.Y) return std::nullopt;
    return within;
}

/// Each run joins the latest batch of its texture, up to `FarthestAhead` batches back, unless it meets what a batch
/// in between covers; the runs of a batch keep their order, and so do the batches.
void TriangleQueue::Gather() {
    for (std::size_t index = 0; index < _runs.size(); ++index) {
        Run& run = _runs[index];
        run.Clip = ClipOf(run);
        run.Next = NoRun;
        const std::optional<Extent> covered = run.Clip.IsEmpty() ? std::nullopt : ExtentOf(run);
        if (!covered) continue;

        Gathering* joined = nullptr;
        const std::size_t farthest = _gatherings.size() - std::min(_gatherings.size(), FarthestAhead + 1);
        for (std::size_t at = _gatherings.size(); at-- > farthest;) {
            Gathering& gathering = _gatherings[at];
            if (gathering.Texture == run.Texture) {
                joined = &gathering;
                break;
            }
            if (gathering.Covered.Meets(*covered)) break;
        }
        if (joined == nullptr) {
            _gatherings.push_back({run.Texture, *covered, index, index});
            continue;
        }
        _runs[joined->LastRun].Next = index;
        joined->LastRun = index;
        joined->Covered = joined->Covered.With(*covered);
    }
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
