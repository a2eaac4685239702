#pragma once

#include "platform/engine/backend/backend.h"
#include "platform/engine/lifetime/owner.h"
#include "platform/engine/lifetime/signal.h"

namespace Platform::Engine {

/// Joins an engine to a machine: `engine.Add<BackendLink>(engine, backend)`. From then on the engine has the modules
/// `IBackend`, `SpriteLibrary`, `Typesetter` and `Renderer`, and takes the back end's events at the start of a frame.
class BackendLink final : public Owner {
public:
    BackendLink(Engine& engine, IBackend& backend);

    Signal<const BackendEvent&> EventReceived;

private:
    void TakeEvents();

    IBackend& _backend;
};

} // namespace Platform::Engine
