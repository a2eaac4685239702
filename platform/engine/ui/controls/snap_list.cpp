/*
 * Lays the content's children out as pages as wide as the window, and keeps one selected.
 * Releases, wheel turns and `GoToPage` on a running list only choose the page; `OnLateFrame`
 * glides there while no finger holds the content, then announces the arrival. `_page` changes with
 * the choice and `_centeredPage` on arrival, so they differ while a turn is under way.
 */
#include "platform/engine/ui/controls/snap_list.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/touch/touch_router.h"

namespace Platform::Engine {
namespace {

/// A finger that lifts faster than this turns the page, however short its way.
constexpr float FlickSpeed = 500;

} // namespace

void SnapList::OnLoaded() {
    Scroller::OnLoaded();
    _centeredPage = _page;
    ArrangePages();
    // Emits nothing, as the page is already selected; it is here to throw for a page out of range.
    // An empty list passes.
    if (PageCount() > 0) Select(_page);
}

int SnapList::PageCount() const {
    return Content().Object().ChildCount();
}

float SnapList::OffsetOf(int page) const {
    // With `_firstPage` 1 and a width of 300, page 3 lies at -600.
    return -static_cast<float>(page - _firstPage) * Rectangle().Size().X;
}

void SnapList::ArrangePages() {
    _arrangedSize = Rectangle().Size();
    _arrangedCount = PageCount();
    const auto count = static_cast<float>(_arrangedCount);
    Content().SetPivot({0, 0.5f});
    // Makes the content `count` windows wide. Each page then takes an equal share: of four, the
    // second spans 0.25 to 0.5.
    Content().SetAnchors({{0, 0}, {count, 1}});
    Content().SetSizeDelta({});
    Content().SetAnchoredPosition({OffsetOf(_page), 0});

    for (int index = 0; index < _arrangedCount; ++index) {
        RectTransform& page = RectTransform::Of(Content().Object().Child(index));
        const auto place = static_cast<float>(index);
        page.SetAnchors({{place / count, 0}, {(place + 1) / count, 1}});
        page.SetSizeDelta({});
        page.SetAnchoredPosition({});
    }
}

void SnapList::GoToPage(int page) {
    IsRunning() ? Select(page) : JumpToPage(page);
}

void SnapList::JumpToPage(int page) {
    Select(page);
    SetOffset(OffsetOf(_page));
    AnnounceArrival();
}

void SnapList::Select(int page) {
    if (page < _firstPage || page > LastPage()) {
        throw std::out_of_range(fmt::format("{} has no page {}.", Object().Path(), page));
    }
    // The page is stored before the signal goes out, so a listener that asks for `SelectedPage`
    // gets the new one.
    if (std::exchange(_page, page) != page) PageChanged.Emit(page);
}

void SnapList::SelectNearestTo(int page) {
    if (PageCount() > 0) Select(std::clamp(page, _firstPage, LastPage()));
}

void SnapList::AnnounceArrival() {
    const int before = std::exchange(_centeredPage, _page);
    if (before != _page) PageCentered.Emit(_page, before);
}

void SnapList::OnRelease(const Finger& finger, bool isOver) {
    Scroller::OnRelease(finger, isOver);
    const float place = Offset() / OffsetOf(_firstPage + 1);
    // A tap, which has not moved the pages, leaves a glide to go on.
    if (std::abs(finger.TotalDelta().X) <= TouchRouter::DragThreshold) return;

    const float speed = SpeedOf(finger);
    // Counted in pages from the first: 1.4 goes to 2 on a quick flick to the left, to 1 on one to
    // the right, and to the nearest, 1, on a slow release.
    const float page = speed < -FlickSpeed  ? std::ceil(place)
                       : speed > FlickSpeed ? std::floor(place)
                                            : std::round(place);
    SelectNearestTo(_firstPage + static_cast<int>(page));
}

bool SnapList::OnWheel(Vector2 turn) {
    if (MainAxisOf(turn) != Axis::Horizontal) return false;
    // Until the list has arrived, further turns are used up without selecting anything, so one
    // long spin does not race through the pages.
    if (_page == _centeredPage) SelectNearestTo(_page + (turn.X > 0 ? 1 : -1));
    return true;
}

void SnapList::OnLateFrame() {
    if (_arrangedSize != Rectangle().Size() || _arrangedCount != PageCount()) {
        // Brings the selection back into range first, because `ArrangePages` puts the content
        // straight at `_page`.
        SelectNearestTo(_page);
        ArrangePages();
    }
    if (!IsHeld() && GlideTo(OffsetOf(_page))) AnnounceArrival();
}

} // namespace Platform::Engine
