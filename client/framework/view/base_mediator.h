#pragma once

#include "client/framework/event/event_layer.h"
#include "platform/engine/scene/component.h"

namespace Com::Orbelin::Framework {

using MonoServiceLayer = Layer<Component, IServiceLayer>;
using MonoEventLayer = Layer<Component, IEventLayer>;

/// A component that joins its object to the rest of the client, through services and named events.
class BaseMediator : public MonoEventLayer {
    RECORD(BaseMediator, Component);
};

} // namespace Com::Orbelin::Framework
