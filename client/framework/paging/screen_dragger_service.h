#pragma once

#include "client/framework/input/touch_event.h"
#include "client/framework/locator/base_service.h"
#include "platform/engine/lifetime/handle.h"
#include "platform/engine/scene/scene_object.h"

namespace Com::Orbelin::Framework {

class IScreenContainerMediator;

class IScreenDraggerService : public IService {};

/// Turns drags and swipes into paging, for the screen groups that are loaded after it was first asked for.
class ScreenDraggerService final : public BaseService, public IScreenDraggerService {
    /// What is known of one touch, until the next begins.
    struct Touch {
        Handle<SceneObject> Hit;
        bool IsSuppressed = false;
        bool IsDragging = false;
        bool IsSwipe = false;
    };

    void Initialized() override;
    void OnScreenGroupLoaded();
    void OnFingerDown(const TouchEvent& event);
    void OnFingerUpdate(const TouchEvent& event);
    void OnFingerUp();
    void OnSwipe(void (IScreenContainerMediator::*turnPage)());
    void ConsiderDrag(const Finger& finger);
    void FinishDrag();
    bool MayPage() const { return _screenContainer && !_touch.IsSuppressed; }

    /// Empty unless there is more than one page.
    Handle<IScreenContainerMediator> _screenContainer;
    Touch _touch;
    bool _isDragEnding = false;
};

} // namespace Com::Orbelin::Framework
