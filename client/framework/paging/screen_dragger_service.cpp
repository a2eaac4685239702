#include "client/framework/paging/screen_dragger_service.h"

#include <cmath>
#include <utility>

#include "client/framework/event/framework_event_names.h"
#include "client/framework/paging/i_screen_container_mediator.h"
#include "client/framework/paging/i_screen_service.h"
#include "client/framework/paging/screen_drag_suppresser.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/controls/scroll_view.h"
#include "platform/engine/ui/user_interface.h"

namespace Com::Orbelin::Framework {

namespace {

/// In pixels.
constexpr float DragThreshold = 75;

} // namespace

void ScreenDraggerService::Initialized() {
    Subscribe(FrameworkEventNames::FingerDown, &ScreenDraggerService::OnFingerDown);
    Subscribe(FrameworkEventNames::FingerUp, &ScreenDraggerService::OnFingerUp);
    Subscribe(FrameworkEventNames::FingerUpdate, &ScreenDraggerService::OnFingerUpdate);
    Subscribe(FrameworkEventNames::SwipeLeft, [this] { OnSwipe(&IScreenContainerMediator::NextIndex); });
    Subscribe(FrameworkEventNames::SwipeRight, [this] { OnSwipe(&IScreenContainerMediator::PreviousIndex); });
    Subscribe(FrameworkEventNames::ScreenGroupLoaded, &ScreenDraggerService::OnScreenGroupLoaded);

    // A swipe is reported after its finger has lifted, so the drag ends only once the frame's input is over.
    GetEngine().EachFrame(Phase::Network, *this, [this] { FinishDrag(); });
}

void ScreenDraggerService::OnScreenGroupLoaded() {
    const auto& screens = GetService<IScreenService>();
    const bool isPagingNeeded = screens.GetActiveScreenGroup().value().Screens.size() > 1;
    _screenContainer = isPagingNeeded ? screens.GetContainer() : nullptr;
}

void ScreenDraggerService::OnFingerDown(const TouchEvent& event) {
    if (!_screenContainer || _touch.IsDragging) return;
    SceneObject* hit = GetEngine().Use<UserInterface>().HitTest(event.Finger->Position);
    _touch = {.Hit = hit, .IsSuppressed = hit && hit->FindInParents<ISuppressDrager>()};
}

void ScreenDraggerService::OnFingerUpdate(const TouchEvent& event) {
    if (!MayPage()) return;
    if (!_touch.IsDragging) ConsiderDrag(*event.Finger);
    if (_touch.IsDragging) _screenContainer->Drag(event.Finger->Delta.X);
}

void ScreenDraggerService::ConsiderDrag(const Finger& finger) {
    const Vector2 movement = finger.TotalDelta();
    if (std::abs(movement.X) <= DragThreshold) return;

    ScrollView* list = _touch.Hit ? _touch.Hit->FindInParents<ScrollView>() : nullptr;
    if (list && std::abs(movement.Y) > DragThreshold) {
        _touch.IsSuppressed = true;
        return;
    }
    _touch.IsDragging = true;
    GetEngine().Use<UserInterface>().Touches().CancelTouches();
    if (list) list->StopMovement();
}

void ScreenDraggerService::OnFingerUp() {
    _isDragEnding = std::exchange(_touch.IsDragging, false);
}

void ScreenDraggerService::OnSwipe(void (IScreenContainerMediator::*turnPage)()) {
    if (!MayPage()) return;
    _touch.IsSwipe = true;
    (*_screenContainer.*turnPage)();
}

void ScreenDraggerService::FinishDrag() {
    if (std::exchange(_isDragEnding, false) && !_touch.IsSwipe && MayPage()) _screenContainer->DragFinished();
}

} // namespace Com::Orbelin::Framework
