#pragma once

#include "platform/core/record.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/sort_order.h"

namespace Platform::Engine {

/// Hides whatever a sorting layer has outside a rectangle, such as pieces that are still above the board.
class LayerClip final : public Drawable {
public:
    /// In the object's units.
    void SetArea(const Rect& area) { _area = area; }

    void Draw(DrawList& list) override;

private:
    RECORD(LayerClip);
    FIELD(SortingLayer, _layer, SortingLayer::Piece);
    FIELD(Rect, _area);
};

} // namespace Platform::Engine
