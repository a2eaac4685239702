/*
 * Keeps a rectangle in step with its parent's by storing a position and a size relative to its
 * anchors. Place turns the position into the object's local one and records the span between the
 * anchors, which Size adds to the size delta. Changes travel downwards: a new size or pivot refits
 * the children, and each child passes it on only if its own span changed.
 */
#include "platform/engine/ui/rect_transform.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/axis.h"
#include "platform/engine/ui/canvas.h"

namespace Platform::Engine {
namespace {

/// Rounding leaves less than this, and nobody sees it.
constexpr float SizeTolerance = 0.01f;

} // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.Find<RectTransform>()) return *existing;
    auto filling = std::make_unique<RectTransform>();
    filling->_anchor = Anchors::Stretched();
    return static_cast<RectTransform&>(object.Add(std::move(filling)));
}

void RectTransform::AfterRead() {
    const bool stretches = _anchor.Min != _anchor.Max;
    // A strip along an edge lies against that edge.
    _pivot = _authoredPivot.value_or(stretches ? RelativePoint{(_anchor.Min + _anchor.Max) / 2} : RelativePoint{});
    _anchoredPosition = _authoredPosition;
    _sizeDelta = _authoredSize.value_or(Vector2{});
    _hasOwnSize = _authoredSize || stretches;

    // Shrinking an empty rectangle gives the shift of each edge, and the pivot picks a point
    // between them. Margins of 10 left and 30 right with a pivot of 0.5 shift by -10 and take 40
    // off the width: in a span of 200, it runs from 10 to 170.
    const Vector2 marginShift = _authoredMargin.Shrink({}).PointAt(Pivot());
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Margins count only along an axis that stretches, where they replace the authored size.
        if (Along(axis, _anchor.Min) == Along(axis, _anchor.Max)) continue;
        _sizeDelta = With(_sizeDelta, axis, -Along(axis, _authoredMargin.Total()));
        _anchoredPosition += With({}, axis, Along(axis, marginShift));
    }
}

void RectTransform::OnLoaded() {
    Refit();
    // Place refits the children only when the span changes, but they also depend on the size delta
    // and the pivot just read.
    RefitChildren();
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
    if (!keptWorldPlacement) return Refit();
    const Rect anchors = AnchorRect();
    // Size still uses the old span here, so this must come before Place replaces it. A width of
    // 100 under anchors that now span 300 gets a delta of -200.
    _sizeDelta = Size() - anchors.Size();
    Place(Object().LocalPosition() - anchors.PointAt(Pivot()));
}

Vector2 RectTransform::AnchoredPosition() const {
    // Adds whatever the object was moved since it was last placed: put at 50 and now at 60, an
    // anchored position of 5 reads as 15. Refit goes through here, so such a move is kept.
    return _anchoredPosition + (Object().LocalPosition() - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    _hasOwnSize = true;
    _sizeDelta = delta;
    RefitChildren();
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorRect().Size());
}

bool RectTransform::AdoptSize(Vector2 size) {
    if (Distance(size, Size()) < SizeTolerance) return false;
    _sizeDelta = size - AnchorRect().Size();
    RefitChildren();
    return true;
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    _anchor = anchors;
    Refit();
}

void RectTransform::SetPivot(Vector2 fraction) {
    _pivot.Fraction = fraction;
    Refit();
    // The pivot is the origin of LocalRect, so the children's anchors move even if the span stays
    // the same.
    RefitChildren();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // The reverse of OffsetMin, using the delta just set: offsets of -10 and 30 with a pivot of
    // 0.5 give a delta of 40 and a position of 10.
    Place(min + _sizeDelta * Pivot());
}

Affine RectTransform::LocalToScreen() const {
    const Canvas* canvas = Object().FindInParents<Canvas>();
    if (!canvas) throw std::logic_error(fmt::format("{} is not on a canvas.", Object().Path()));
    return canvas->WorldToScreen() * Object().LocalToWorld();
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const auto toLocal = LocalToScreen().Inverse();
    return toLocal ? toLocal->Apply(screenPoint) : Vector2{};
}

Rect RectTransform::AnchorRect() const {
    SceneObject* parent = Object().Parent();
    // With no rectangle from the parent upwards, the anchors shrink to the origin and the size is
    // the delta alone. Otherwise Of gives a parent that lacks a rectangle one that fills its own
    // parent.
    if (!parent || !parent->FindInParents<RectTransform>()) return {};
    const Rect room = Of(*parent).LocalRect();
    return Rect::FromCorners(room.PointAt(_anchor.Min), room.PointAt(_anchor.Max));
}

void RectTransform::Place(Vector2 anchoredPosition) {
    const Rect anchors = AnchorRect();
    _anchoredPosition = anchoredPosition;
    _placedAt = anchors.PointAt(Pivot()) + anchoredPosition;
    Object().SetLocalPosition(_placedAt);
    // The new span is stored before the children refit, because they read this rectangle's size.
    if (std::exchange(_span, anchors.Size()) != anchors.Size()) RefitChildren();
}

void RectTransform::RefitChildren() {
    for (int index = 0; index < Object().ChildCount(); ++index) {
        if (auto* child = Object().Child(index).Find<RectTransform>()) child->Refit();
    }
}

} // namespace Platform::Engine
