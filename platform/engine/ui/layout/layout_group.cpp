/*
 * Measures the children and sets them one after another along an axis. ContentSize and Apply both
 * begin with CollectItems, which refills the shared item list, and both add it up with
 * SizeOfItems. Apply then divides the spare length among the items that have a share, or moves the
 * whole row by the alignment if none has, and hands each place to Put.
 */
#include "platform/engine/ui/layout/layout_group.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace Platform::Engine {

void LayoutGroup::CollectItems() {
    _items.clear();
    for (int index = 0; index < Object().ChildCount(); ++index) {
        SceneObject& child = Object().Child(index);
        const auto* element = child.Find<LayoutElement>();
        // A disabled element counts as none, so its Ignore has no effect either.
        if (element && !element->IsEnabled()) element = nullptr;
        if (!child.IsActive() || child.IsBeingDestroyed() || (element && element->Ignore)) continue;

        RectTransform& rectangle = RectTransform::Of(child);
        Item item{&rectangle, rectangle.Size(), _share ? 1.0f : 0.0f};
        if (!rectangle.HasOwnSize()) item.Size = ContentSizeOf(child).value_or(item.Size);
        if (element) {
            item.Size = {element->Width.value_or(item.Size.X), element->Height.value_or(item.Size.Y)};
            item.Share = element->Share.value_or(item.Share);
        }
        // A sharing item counts with no length of its own, so the spare room that Apply works out
        // still contains all that it may get.
        if (item.Share > 0) item.Size = With(item.Size, _direction, 0);
        _items.push_back(item);
    }
}

Vector2 LayoutGroup::SizeOfItems() const {
    if (_items.empty()) return {};
    Vector2 largest;
    // Starts one spacing short, because the loop adds one per item: three items of 10 with a
    // spacing of 5 give -5 + 45 = 40.
    float length = -_spacing;
    for (const Item& item : _items) {
        largest = Max(largest, item.Size);
        length += _spacing + Along(_direction, item.Size);
    }
    return With(largest, _direction, length);
}

std::optional<Vector2> LayoutGroup::ContentSize() {
    CollectItems();
    return SizeOfItems() + _padding.Total();
}

bool LayoutGroup::Apply() {
    CollectItems();
    // Places are handed out along the axis, and y points up.
    if (_reverse != (_direction == Axis::Vertical)) std::ranges::reverse(_items);

    const Rect room = _padding.Shrink(Rectangle().LocalRect());
    const float spare = Along(_direction, room.Size() - SizeOfItems());
    float shares = 0;
    for (const Item& item : _items) shares += item.Share;
    // With 90 to spare and shares of 1 and 2, a share is worth 30 and the items get 30 and 60. A
    // negative spare gives them 0.
    const float lengthPerShare = shares > 0 ? std::max(spare, 0.0f) / shares : 0;

    // Only room that the shares leave over is aligned: 60 to spare, no shares and a fraction of
    // 0.5 begin 30 further on. When the items are too long, the term is negative and the overhang
    // is split the same way.
    float next = Along(_direction, room.Min()) + (spare - lengthPerShare * shares) * Along(_direction, _align.Fraction);
    bool resized = false;
    for (const Item& item : _items) {
        const float length = Along(_direction, item.Size) + item.Share * lengthPerShare;
        const Vector2 size = With(_stretch ? room.Size() : item.Size, _direction, length);
        const Vector2 corner = With(room.Min() + (room.Size() - size) * _align.Fraction, _direction, next);
        // Put stands before the ||, so that an earlier change does not keep later items from being
        // placed.
        resized = Put(*item.Rectangle, Rect::FromCorners(corner, corner + size)) || resized;
        next += length + _spacing;
    }
    return resized;
}

bool LayoutGroup::Put(RectTransform& item, const Rect& place) const {
    // A child that stretched with the group would feed the group's size back into itself.
    const Vector2 sizeBefore = item.Size();
    if (item.AnchorMin() != item.AnchorMax()) {
        // Anchors that meet span nothing, which changes the size. The old one is restored first,
        // so that the last line compares the new size with what it was before the call.
        item.SetAnchors({});
        item.AdoptSize(sizeBefore);
    }
    item.Object().SetLocalPosition(place.PointAt(item.Pivot()));
    return item.AdoptSize(place.Size());
}

} // namespace Platform::Engine
