#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/backend/display.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/sort_order.h"

namespace Platform::Engine {

/// Corners in order round the edge.
using Quad = std::array<Vertex, 4>;

/// Takes quads in any order and hands back sorted batches of triangles. It clips them itself, so a clip ends no batch.
/// Quads that overlap nothing drawn between them and an earlier batch of their texture join that batch: where nothing
/// overlaps, the order of drawing changes no pixel, and each change of texture costs a draw, and a graphics driver that
/// draws in software a copy of its whole state, some 30 KB of memory until the frame is shown.
class TriangleQueue {
public:
    /// How many batches a run of quads may be drawn ahead of.
    static constexpr std::size_t FarthestAhead = 32;

    void Clear();
    void Add(SortOrder order, const ITexture& texture, const Rect& clip, const Quad& quad);
    void ClipLayer(SortingLayer layer, const Rect& clip);
    /// Once after the last `Add`. Good until `Clear`.
    std::span<const Batch> Finish();

private:
    /// Ends a batch's list of runs.
    static constexpr std::size_t NoRun = std::numeric_limits<std::size_t>::max();

    /// A bounding box, edges included.
    struct Extent {
        Vector2 Low;
        Vector2 High;

        bool Meets(const Extent& other) const;
        Extent With(const Extent& other) const;
    };

    /// Quads that came one after another and are drawn alike.
    struct Run {
        SortOrder Order;
        const ITexture* Texture = nullptr;
        /// Once gathered, with the clips of its layer.
        Rect Clip;
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// The next run of its batch, once gathered.
        std::size_t Next = NoRun;
    };

    /// A batch as its runs are gathered.
    struct Gathering {
        const ITexture* Texture = nullptr;
        Extent Covered;
        std::size_t FirstRun = 0;
        std::size_t LastRun = 0;
        std::size_t FirstVertex = 0;
    };

    Rect ClipOf(const Run& run) const;
    void Emit(const Quad& quad, const Rect& clip);
    void EmitClipped(std::initializer_list<Vertex> triangle, const Rect& clip);
    void EmitFan(std::span<const Vertex> polygon);
    std::optional<Extent> ExtentOf(const Run& run) const;
    void Gather();

    std::vector<Quad> _quads;
    std::vector<Run> _runs;
    std::vector<std::pair<SortingLayer, Rect>> _layerClips;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _sparePolygon;
    std::vector<Vertex> _vertices;
    std::vector<Gathering> _gatherings;
    std::vector<Batch> _batches;
};

} // namespace Platform::Engine
