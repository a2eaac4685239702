/*
 * Connects the framework's touch events to handlers that create input entities. The two helpers
 * build what the handlers share, and the handlers add what tells one kind of touch from another.
 */
#include "client/match/touches/input_service.h"

#include "client/framework/event/framework_event_names.h"

namespace Game::Gameplay {

void InputService::Start() {
    Subscribe(FrameworkEventNames::FingerDown, &InputService::OnFingerDown);
    Subscribe(FrameworkEventNames::FingerUp, &InputService::OnFingerUp);
    Subscribe(FrameworkEventNames::FingerTap, &InputService::OnFingerTap);
    Subscribe(FrameworkEventNames::FingerUpdate, &InputService::OnFingerSet);
    Subscribe(FrameworkEventNames::SwipeDown, &InputService::OnFingerSwipeDown);
    Subscribe(FrameworkEventNames::SwipeUp, &InputService::OnFingerSwipeUp);
    Subscribe(FrameworkEventNames::SwipeLeft, &InputService::OnFingerSwipeLeft);
    Subscribe(FrameworkEventNames::SwipeRight, &InputService::OnFingerSwipeRight);
}

InputEntity InputService::GetInputEntity() {
    InputEntity entity = _inputContext.CreateEntity();
    // DisposeInputSystem finds touches by this flag; an entity without it would outlive its step.
    entity.isInput(true);
    return entity;
}

InputEntity InputService::GetSwipeEntity(const SharedFinger& finger) {
    InputEntity entity = GetInputEntity();
    // The caller adds the direction, so a swipe carries both its finger and one direction flag.
    entity.AddFingerSwipe(finger);
    return entity;
}

} // namespace Game::Gameplay
