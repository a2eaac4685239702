/*
 * Moves a strip of equally wide pages so that one of them fills the view. `Initialize` applies the
 * group's scaling and starts the measuring, on which the page positions, the drag limits and the
 * snapping all depend. A change of page goes through `TweenContainerToIndex`, which jumps or
 * slides and reports the start and the end as events.
 */
#include "client/framework/paging/screen_container_mediator.h"

#include <algorithm>
#include <cmath>

#include "client/framework/event/framework_event_names.h"
#include "client/framework/paging/i_screen_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/math/scalar.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/canvas_scaler.h"

namespace Com::Orbelin::Framework {

namespace {

constexpr float SnapSeconds = 0.5f;
/// A drag shorter than this share of a page snaps back.
constexpr float SnapBackShare = 0.25f;
constexpr Vector2 Middle{0.5f, 0.5f};

} // namespace

void ScreenContainerMediator::Initialize(const std::optional<SceneData>& data) {
    Subscribe(FrameworkEventNames::ChangeScreenIndexEvent, &ScreenContainerMediator::ChangeIndex);
    Subscribe(FrameworkEventNames::NextScreenEvent, &ScreenContainerMediator::NextIndex);
    Subscribe(FrameworkEventNames::PreviousScreenEvent, &ScreenContainerMediator::PreviousIndex);

    if (const auto* param = data ? data->Param.Find<ScreenContainerParam>() : nullptr) {
        auto& scaler = _canvas->Object().Get<CanvasScaler>();
        // A zero resolution means that the group sets none, and the scaler keeps its own.
        if (param->ReferenceResolution != Vector2{}) scaler.SetReferenceResolution(param->ReferenceResolution);
        scaler.SetMatch(param->ScreenScaleMatch);
    }
    MeasureNextFrame();
}

Task ScreenContainerMediator::MeasureNextFrame() {
    // The scaler may just have been changed, so the size is read a frame later.
    co_await NextFrame();
    _canvasSizeDelta = _canvas->Rectangle().Size();
    _screenContainer->SetSize(_canvasSizeDelta);
    if (const auto group = GetService<IScreenService>().GetActiveScreenGroup()) {
        _activeSceneIndex = group->DefaultIndex;
        _totalScreenCount = static_cast<int>(group->Screens.size());
    }
    // Hidden until the jump in `TweenContainerToIndex` has put the strip in place and shows it
    // again.
    _canvas->Object().SetActive(false);
}

float ScreenContainerMediator::ScaleMatch() const {
    return _canvas->Object().Get<CanvasScaler>().Match();
}

void ScreenContainerMediator::AddScene(IScreenMediator& mediator) {
    // The container is a mediator too and must not become a child of its own strip.
    if (&mediator == this) return;

    Canvas& page = *mediator.GetCanvas();
    page.Object().SetParent(_screenContainer->Object());
    page.Object().SetLocalScale(1);
    page.SetOverrideSorting(true);

    RectTransform& rectangle = page.Rectangle();
    rectangle.SetAnchors({Middle, Middle});
    rectangle.SetPivot(Middle);
    rectangle.SetSize(_canvasSizeDelta);
    rectangle.SetAnchoredPosition({PageOffset(mediator.GetIndex()), 0});
}

void ScreenContainerMediator::Drag(float distance) {
    // A slide still running would overwrite the dragged position in the next frame.
    _snapping.Stop();
    const float wanted = _screenContainer->AnchoredPosition().X + distance;
    // The strip moves against the page offsets. With three pages of width 1080 it stays between
    // -2700 and -540.
    _screenContainer->SetAnchoredPosition({std::clamp(wanted, -PageOffset(LastIndex()), -PageOffset(0)), 0});
}

void ScreenContainerMediator::TurnPages(int count) {
    // Turning past an end stays on that page: from page 2 of three, one step forward gives 2
    // again.
    TweenContainerToIndex(std::clamp(_activeSceneIndex + count, 0, LastIndex()), true);
}

void ScreenContainerMediator::TweenContainerToIndex(int index, bool animate) {
    Fire(FrameworkEventNames::StartedSnappingtoIndexEvent, StartedSnappingToIndexEvent{index});
    // Set before the slide ends, so two quick turns from page 0 lead to page 2. The old slide is
    // stopped so that two never move the strip at once.
    _activeSceneIndex = index;
    _snapping.Stop();
    if (animate) {
        _snapping = SlideTo(index);
        return;
    }
    _screenContainer->SetAnchoredPosition(TargetOf(index));
    _canvas->Object().SetActive(true);
    Fire(FrameworkEventNames::SnappedtoIndexEvent, SnappedToIndexEvent{index});
}

Task ScreenContainerMediator::SlideTo(int index) {
    const Vector2 start = _screenContainer->AnchoredPosition();
    co_await NextFrame();
    for (float elapsed = 0; elapsed < SnapSeconds;) {
        elapsed += GetEngine().Time().Delta();
        // `OutQuad` starts fast: after 0.25 of 0.5 seconds the strip has covered 0.75 of the way.
        // The clamp makes a late last frame end exactly on the target.
        const float progress = Evaluate(Ease::OutQuad, Clamp01(elapsed / SnapSeconds));
        _screenContainer->SetAnchoredPosition(Lerp(start, TargetOf(index), progress));
        co_await NextFrame();
    }
    Fire(FrameworkEventNames::SnappedtoIndexEvent, SnappedToIndexEvent{index});
}

int ScreenContainerMediator::NeededIndexToSnap() const {
    const float width = _screenContainer->Size().X;
    int nearest = 0;
    float shortest = width;
    for (int index = 0; index < _totalScreenCount; ++index) {
        const float distance = (_screenContainer->AnchoredPosition() - TargetOf(index)).Length();
        // The active page counts only while the strip is within a quarter page of it. With width
        // 1000, a drag of 200 towards the next page snaps back, while one of 300 rules the active
        // page out and picks the next, 700 away.
        const bool qualifies = index != _activeSceneIndex || distance < width * SnapBackShare;
        if (qualifies && distance < shortest) {
            nearest = index;
            shortest = distance;
        }
    }
    return nearest;
}

int ScreenContainerMediator::LastIndex() const {
    // Never below 0, which keeps the limits of both clamps in order even without screens.
    return std::max(_totalScreenCount - 1, 0);
}

float ScreenContainerMediator::PageOffset(int index) const {
    // The middle of a page, in whole units: at width 1080, page 0 lies at 540 and page 1 at 1620.
    return std::trunc(_canvasSizeDelta.X * static_cast<float>(index)) + std::trunc(_canvasSizeDelta.X / 2);
}

} // namespace Com::Orbelin::Framework
