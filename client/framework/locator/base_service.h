#pragma once

#include "client/framework/event/event_layer.h"

namespace Com::Orbelin::Framework {

/// What the locator calls on a service, once, right after creating and storing it.
class IInitializable {
public:
    void Initialize() { Initialized(); }

protected:
    ~IInitializable() = default;

    /// The place for start-up work: in its constructor a service has no engine yet.
    virtual void Initialized() {}
};

/// The base of a service: `class AudioService final : public BaseService, public IAudioService`.
class BaseService : public EventLayer, public IInitializable {
    friend class ServiceLocator;
};

} // namespace Com::Orbelin::Framework
