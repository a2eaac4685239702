/*
 * Passes a component's changes on to the engine's life cycle, which makes the resulting calls.
 */
#include "platform/engine/scene/component.h"

#include <stdexcept>

#include "platform/engine/scene/life_cycle.h"

namespace Platform::Engine {

Component::~Component() = default;

SceneObject& Component::Object() const {
    if (!_object) throw std::logic_error("This component is on no object. It gets one after its constructor.");
    return *_object;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _isEnabled) return;
    _isEnabled = enabled;
    // Without an object only the flag is kept, and `Wake` acts on it later.
    if (_object) LifeCycle::Of(*this).Refresh(*this);
}

void Component::RemoveFromObject() {
    LifeCycle::Of(*this).DestroyLater(*this);
}

} // namespace Platform::Engine
