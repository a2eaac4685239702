#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/composition.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_settings.h"

namespace Platform {
class IClock;
}

namespace Platform::Engine {
class IBackend;
}

namespace Game {

/// What one run of the client is made of. It begins as the whole game; a test changes what it needs to.
struct ApplicationSettings {
    ApplicationSettings();

    EngineSettings ForEngine;
    Composition Parts;
    /// Gives the engine the modules through which the services reach the outside, before any service exists.
    std::function<void(Engine&)> ProvideModules;
    /// Is loaded in the first frame, before the start point runs.
    std::optional<std::string> FirstScene;
};

/// One running client, for its owner to step. Any number can exist, one after another or side by side.
///
/// It starts the engine, the modules, the start-up services, the first scene and the start point. It shuts down with
/// `Engine::ShuttingDown`, then the scenes, the kept objects, the services and the modules.
class Application {
public:
    /// The back end and the clock must outlive it.
    Application(ApplicationSettings settings, IBackend& backend, IClock& clock);

    Engine& GetEngine() { return _engine; }

private:
    Engine _engine;
};

} // namespace Game
