#include "client/match/touches/input_service.h"

#include "client/framework/event/framework_event_names.h"
#include "client/framework/input/touch_event.h"

namespace Game::Gameplay {

void InputService::Start() {
    namespace Names = FrameworkEventNames;
    using Touch = const TouchEvent&;

    Subscribe(Names::FingerDown, [this](Touch touch) { GetInputEntity().AddFingerDown(touch.Finger); });
    Subscribe(Names::FingerUp, [this](Touch touch) { GetInputEntity().AddFingerUp(touch.Finger); });
    Subscribe(Names::FingerTap, [this](Touch touch) { GetInputEntity().AddFingerTap(touch.Finger); });
    Subscribe(Names::FingerUpdate, [this](Touch touch) { GetInputEntity().AddFingerMove(touch.Finger); });
    Subscribe(Names::SwipeDown, [this](Touch touch) { GetSwipeEntity(touch.Finger).isFingerSwipeDown(true); });
    Subscribe(Names::SwipeUp, [this](Touch touch) { GetSwipeEntity(touch.Finger).isFingerSwipeUp(true); });
    Subscribe(Names::SwipeLeft, [this](Touch touch) { GetSwipeEntity(touch.Finger).isFingerSwipeLeft(true); });
    Subscribe(Names::SwipeRight, [this](Touch touch) { GetSwipeEntity(touch.Finger).isFingerSwipeRight(true); });
}

InputEntity InputService::GetInputEntity() {
    InputEntity entity = _inputContext.CreateEntity();
    entity.isInput(true);
    return entity;
}

InputEntity InputService::GetSwipeEntity(const SharedFinger& finger) {
    InputEntity entity = GetInputEntity();
    entity.AddFingerSwipe(finger);
    return entity;
}

} // namespace Game::Gameplay
