#pragma once

#include <array>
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
class TriangleQueue {
public:
    void Clear();
    void Add(SortOrder order, const ITexture& texture, const Rect& clip, const Quad& quad);
    void ClipLayer(SortingLayer layer, const Rect& clip);
    /// Once after the last `Add`. Good until `Clear`.
    std::span<const Batch> Finish();

private:
    /// Quads that came one after another and are drawn alike.
    struct Run {
        SortOrder Order;
        const ITexture* Texture = nullptr;
        Rect Clip;
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    Rect ClipOf(const Run& run) const;
    void Emit(const Quad& quad, const Rect& clip);
    void EmitClipped(std::initializer_list<Vertex> triangle, const Rect& clip);
    void EmitFan(std::span<const Vertex> polygon);

    std::vector<Quad> _quads;
    std::vector<Run> _runs;
    std::vector<std::pair<SortingLayer, Rect>> _layerClips;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _sparePolygon;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace Platform::Engine
