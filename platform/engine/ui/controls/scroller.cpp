/*
 * Moves the content along one axis, within a range worked out from where its edges and the
 * window's lie now. A press records the grip, and each drag adds that to the finger's place,
 * squeezing whatever goes past an end. `GlideTo` moves the content when no finger does.
 */
#include "platform/engine/ui/controls/scroller.h"

#include <stdexcept>

#include "platform/engine/math/approach.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/mask.h"

namespace Platform::Engine {
namespace {

constexpr float GlideLagSeconds = 0.07f;
constexpr float ArrivalDistance = 0.5f;
/// No pull takes the content further than this past an end.
constexpr float LongestStretch = 260;

// Small pulls pass almost unchanged, and long ones near the limit: a pull of 260 gives 130.
float Stretched(float pull) {
    return pull * LongestStretch / (LongestStretch + std::abs(pull));
}

/// The inverse of `Stretched`.
float PullFor(float stretch) {
    // The floor of 1 keeps the divisor above zero for content at or beyond the limit.
    return stretch * LongestStretch / std::max(LongestStretch - std::abs(stretch), 1.0f);
}

} // namespace

void Scroller::OnLoaded() {
    Control::OnLoaded();
    if (!Object().Find<Mask>()) Object().Add<Mask>();
    if (!_content || _content->Object().Parent() != &Object()) {
        throw std::invalid_argument("A list needs one of its own children as its content.");
    }
}

void Scroller::SetOffset(float offset) {
    Content().SetAnchoredPosition(With(Content().AnchoredPosition(), Direction(), offset));
}

Scroller::Range Scroller::OffsetRange() const {
    const Rect window = Rectangle().LocalRect();
    const Rect content = Content().Object().LocalToParent().Bounds(Content().LocalRect());
    // The edges already contain the present offset, so it is added back: at offset -50, with a
    // window from 0 to 100 and content from -50 to 250, the range is -200 to 0.
    const float lowest = Offset() + Along(Direction(), window.Max() - content.Max());
    const float highest = Offset() + Along(Direction(), window.Min() - content.Min());
    if (lowest <= highest) return {lowest, highest};

    // Content that is shorter than the window lies at the side of its pivot.
    const float only = Lerp(highest, lowest, Along(Direction(), Content().Pivot()));
    return {only, only};
}

bool Scroller::GlideTo(float offset) {
    const float next = Approach(Offset(), offset, FrameSeconds(), GlideLagSeconds);
    const bool isThere = std::abs(offset - next) < ArrivalDistance;
    SetOffset(isThere ? offset : next);
    return isThere;
}

float Scroller::SpeedOf(const Finger& finger) const {
    // Takes the difference of two mapped points, so that the rectangle's own position cancels out.
    return PlaceOf(finger.Position + finger.Velocity) - PlaceOf(finger.Position);
}

void Scroller::OnPress(const Finger& finger) {
    const float within = OffsetRange().Clamp(Offset());
    // Undoes the squeeze, so that content caught while stretched does not jump at the first drag:
    // 130 past the end counts as a pull of 260.
    _grip = within + PullFor(Offset() - within) - PlaceOf(finger.Position);
}

void Scroller::OnDrag(const Finger& finger) {
    if (!_grip) return;
    const float wanted = PlaceOf(finger.Position) + *_grip;
    const float within = OffsetRange().Clamp(wanted);
    SetOffset(within + Stretched(wanted - within));
}

} // namespace Platform::Engine
