/*
 * Translates touch events into entities that reactive systems can collect. Nothing arrives before
 * Start subscribes the handlers, and Stop takes the subscriptions back. In between, a handler
 * makes a new entity for its event and keeps no state of its own.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/event/event_layer.h"
#include "client/framework/input/touch_event.h"
#include "client/game_state/input_context.h"

namespace Game::Gameplay {

/// Makes an entity of the input context out of each of the framework's touch events.
class InputService final : public EventLayer {
public:
    InputService(Platform::Engine::Engine& engine, InputContext& inputContext)
        : EventLayer(engine), _inputContext(inputContext) {}

    void Start();
    void Stop() { UnsubscribeAll(); }

private:
    void OnFingerDown(const TouchEvent& touch) { GetInputEntity().AddFingerDown(touch.Finger); }
    void OnFingerUp(const TouchEvent& touch) { GetInputEntity().AddFingerUp(touch.Finger); }
    void OnFingerTap(const TouchEvent& touch) { GetInputEntity().AddFingerTap(touch.Finger); }
    // An update of a finger becomes a FingerMove, on a new entity and not on the one that its
    // FingerDown made.
    void OnFingerSet(const TouchEvent& touch) { GetInputEntity().AddFingerMove(touch.Finger); }
    void OnFingerSwipeDown(const TouchEvent& touch) { GetSwipeEntity(touch.Finger).isFingerSwipeDown(true); }
    void OnFingerSwipeUp(const TouchEvent& touch) { GetSwipeEntity(touch.Finger).isFingerSwipeUp(true); }
    void OnFingerSwipeLeft(const TouchEvent& touch) { GetSwipeEntity(touch.Finger).isFingerSwipeLeft(true); }
    void OnFingerSwipeRight(const TouchEvent& touch) { GetSwipeEntity(touch.Finger).isFingerSwipeRight(true); }

    InputEntity GetInputEntity();
    InputEntity GetSwipeEntity(const SharedFinger& finger);

    // Held by reference, so the context has to outlive the service.
    InputContext& _inputContext;
};

} // namespace Game::Gameplay
