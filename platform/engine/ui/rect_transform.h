#pragma once

#include <optional>

#include "platform/core/record.h"
#include "platform/engine/math/affine.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/placement.h"

namespace Platform::Engine {

/// Gives its object a rectangle that follows the parent's. The object's position is the rectangle's pivot, and may be
/// set either here or on the object. Always up to date, also while the object is hidden.
class RectTransform final : public Component {
public:
    /// The object's own, or else a new one that fills the parent.
    static RectTransform& Of(SceneObject& object);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// The size beyond what the anchors span: the whole size, unless it stretches.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    Vector2 Size() const { return _span + _sizeDelta; }
    void SetSize(Vector2 size);
    /// False until assets or code give it a size or make it stretch; its content decides meanwhile.
    bool HasOwnSize() const { return _hasOwnSize; }
    /// Sets the size without making it the rectangle's own. Answers whether it changed.
    bool AdoptSize(Vector2 size);

    Vector2 AnchorMin() const { return _anchor.Min; }
    Vector2 AnchorMax() const { return _anchor.Max; }
    void SetAnchorMin(Vector2 fraction) { SetAnchors({fraction, _anchor.Max}); }
    void SetAnchorMax(Vector2 fraction) { SetAnchors({_anchor.Min, fraction}); }
    void SetAnchors(const Anchors& anchors);
    /// Pins it to a fraction of the parent's width.
    void SetAnchorX(float fraction) { SetAnchors({{fraction, _anchor.Min.Y}, {fraction, _anchor.Max.Y}}); }

    Vector2 Pivot() const { return _pivot.Fraction; }
    /// The object stays, so the rectangle shifts.
    void SetPivot(Vector2 fraction);

    /// From the lower left anchor to the lower left corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * Pivot(); }
    /// From the upper right anchor to the upper right corner.
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// In the object's own coordinates, where the pivot is the origin.
    Rect LocalRect() const { return Rect::FromCorners(-Size() * Pivot(), Size() * (Vector2::One() - Pivot())); }
    /// Throws outside a canvas.
    Affine LocalToScreen() const;
    Rect ScreenBounds() const { return LocalToScreen().Bounds(LocalRect()); }
    /// The origin while a scale of 0 flattens it.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

private:
    void AfterRead();
    void OnLoaded() override;
    void OnParentChanged(bool keptWorldPlacement) override;

    void SetOffsets(Vector2 min, Vector2 max);
    /// The rectangle between the anchors, in the parent's coordinates.
    Rect AnchorRect() const;
    void Place(Vector2 anchoredPosition);
    void Refit() { Place(AnchoredPosition()); }
    void RefitChildren();

    RECORD(RectTransform, Component);
    FIELD(Anchors, _anchor);
    FIELD_AS("pivot", std::optional<RelativePoint>, _authoredPivot);
    FIELD_AS("position", Vector2, _authoredPosition);
    FIELD_AS("size", std::optional<Vector2>, _authoredSize);
    FIELD_AS("margin", Insets, _authoredMargin);

    RelativePoint _pivot;
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    Vector2 _span;
    /// Where the object was last put. Any distance from there is a move that someone else made.
    Vector2 _placedAt;
    bool _hasOwnSize = false;
};

} // namespace Platform::Engine
