#pragma once

#include "platform/engine/render/drawable.h"
#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// What the world positions of a canvas's objects mean. `Overlay`: screen pixels, and it is drawn over everything.
/// `Camera`: the main camera's units, and it is drawn in its layer among the sprites.
ENUMERATION(CanvasMode, Overlay, Camera);

/// The top of a user interface: it covers the screen, and draws the objects below it in tree order.
/// Inside another canvas it is an ordinary rectangle, which may take a place of its own in the drawing order.
class Canvas final : public Drawable {
public:
    RectTransform& Rectangle() const { return RectTransform::Of(Object()); }

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);

    /// An overlay has no use for the layer.
    SortOrder Sorting() const { return {_layer, _order}; }
    void SetSorting(SortOrder sorting);
    /// Makes a canvas inside another use its own layer and order, free of the outer masks.
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    bool IsRoot() const { return &Root() == this; }
    /// Screen pixels for each of the canvas's own units.
    float ScaleFactor() const;
    const Affine& WorldToScreen() const { return Root()._worldToScreen; }

    /// Makes a root canvas cover the screen. It happens by itself in every frame.
    void CoverScreen();

    void Draw(DrawList& list) override;
    const Canvas* AsCanvas() const override { return this; }

    struct Hit {
        SceneObject* Object;
        SortOrder Order;
    };

    /// Replaces `frontmost` if something on this root canvas stops a touch at the point and is not behind it.
    void HitTest(Vector2 screenPoint, std::optional<Hit>& frontmost) const;

private:
    void OnLoaded() override;
    void OnEnable() override { CoverScreen(); }
    const Canvas& Root() const;
    void ApplySorting(UiContext& context) const;
    static void Walk(SceneObject& object, UiContext context, const auto& visit);

    RECORD(Canvas, Component);
    FIELD(CanvasMode, _mode, CanvasMode::Overlay);
    FIELD(SortingLayer, _layer, SortingLayer::Ui);
    FIELD(int, _order);
    FIELD(bool, _overrideSorting);

    Affine _worldToScreen;
};

} // namespace Platform::Engine
