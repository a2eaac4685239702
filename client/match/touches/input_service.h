#pragma once

#include "client/framework/event/event_layer.h"
#include "client/game_state/input_context.h"

namespace Game::Gameplay {

/// Makes an entity of the input context out of each of the framework's touch events.
class InputService final : public Com::Orbelin::Framework::EventLayer {
public:
    InputService(Platform::Engine::Engine& engine, InputContext& inputContext)
        : Com::Orbelin::Framework::EventLayer(engine), _inputContext(inputContext) {}

    void Start();
    void Stop() { UnsubscribeAll(); }

private:
    InputEntity GetInputEntity();
    InputEntity GetSwipeEntity(const SharedFinger& finger);

    InputContext& _inputContext;
};

} // namespace Game::Gameplay
