#pragma once

#include "platform/engine/lifetime/signal.h"
#include "platform/engine/ui/controls/scroller.h"

namespace Platform::Engine {

/// Pages side by side, one in view at a time. The pages are the content's children; it sizes and places them itself.
class SnapList final : public Scroller {
public:
    int PageCount() const;
    /// The page in view, or the one that it is gliding to.
    int SelectedPage() const { return _page; }

    /// Glides there; a hidden list jumps. Throws for a page that it does not have.
    void GoToPage(int page);
    /// Is there at once, with the same notices.
    void JumpToPage(int page);

    /// Another page was selected, by a finger or by code.
    Signal<int> PageChanged;
    /// The list came to rest on another page than before: that page, and the earlier one.
    Signal<int, int> PageCentered;

private:
    Axis Direction() const override { return Axis::Horizontal; }
    void OnLoaded() override;
    void OnLateFrame() override;
    void OnRelease(const Finger& finger, bool isOver) override;
    bool OnWheel(Vector2 turn) override;

    void ArrangePages();
    int LastPage() const { return _firstPage + PageCount() - 1; }
    float OffsetOf(int page) const;
    void Select(int page);
    void SelectNearestTo(int page);
    void AnnounceArrival();

    RECORD(SnapList, Scroller);
    /// The number that the first page goes by.
    FIELD(int, _firstPage);
    FIELD(int, _page);

    int _centeredPage = 0;
    Vector2 _arrangedSize;
    int _arrangedCount = 0;
};

} // namespace Platform::Engine
