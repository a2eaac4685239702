#pragma once

#include <optional>

#include "platform/engine/math/color.h"
#include "platform/engine/render/sort_order.h"
#include "platform/engine/ui/rect_transform.h"

namespace Platform::Engine {

class DrawList;

/// What an object of a canvas inherits from those above it.
struct UiContext {
    Affine ToScreen;
    SortOrder Order;
    /// On the screen. Nothing is drawn or touched outside it.
    std::optional<Rect> Clip;
    Color Tint;
    float Saturation = 1;
};

/// A component on a canvas. The canvas asks the enabled ones in tree order, when it draws and when it is touched.
class UiComponent : public Component {
public:
    /// Its object's rectangle. An object that has none gets one that fills its parent.
    RectTransform& Rectangle() const;

    /// The part of its object's own space to which the objects below are cut.
    virtual std::optional<Rect> Opening() const { return std::nullopt; }
    /// Whether touches pass through its object and all those below.
    virtual bool LetsTouchesThrough() const { return false; }
    /// Changes how its object and those below look, but not where they are touched.
    virtual void Decorate(UiContext& /*context*/) const {}
    virtual void Draw(DrawList& /*list*/, const UiContext& /*context*/) {}
    /// Whether its rectangle stops a touch.
    virtual bool TakesTouches() const { return false; }
    /// The room that it asks of a layout, if it has content to measure.
    virtual std::optional<Vector2> ContentSize() { return std::nullopt; }

    UiComponent* AsUiComponent() final { return this; }

protected:
    /// An override calls this first.
    void OnLoaded() override { Rectangle(); }

private:
    mutable Handle<RectTransform> _rectangle;
};

} // namespace Platform::Engine
