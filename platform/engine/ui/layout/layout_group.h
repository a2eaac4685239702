#pragma once

#include <vector>

#include "platform/engine/ui/axis.h"
#include "platform/engine/ui/layout/layout_rule.h"

namespace Platform::Engine {

/// Lines up its active children from left to right or from top to bottom.
/// A child keeps its own size; one without takes the size of its content.
class LayoutGroup final : public LayoutRule {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    bool Apply() override;
    std::optional<Vector2> ContentSize() override;

private:
    struct Item {
        RectTransform* Rectangle;
        /// Without its share of the spare room.
        Vector2 Size;
        float Share;
    };

    void CollectItems();
    Vector2 SizeOfItems() const;
    bool Put(RectTransform& item, const Rect& place) const;

    RECORD(LayoutGroup, Component);
    FIELD(Axis, _direction, Axis::Vertical);
    FIELD(bool, _reverse);
    FIELD(float, _spacing);
    FIELD(Insets, _padding);
    /// Where the children lie when they leave room.
    FIELD(RelativePoint, _align);
    /// Makes the children as wide as a column, or as high as a row.
    FIELD(bool, _stretch);
    /// Divides the length equally among the children.
    FIELD(bool, _share);

    /// Good only within one call; a member for the sake of its memory.
    std::vector<Item> _items;
};

} // namespace Platform::Engine
