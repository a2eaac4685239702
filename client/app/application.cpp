/*
 * Fills in the settings of the whole game, and assembles a running client from whatever settings
 * it is given.
 */
#include "client/app/application.h"

#include <utility>

#include "client/app/boot/app_start_point.h"
#include "client/app/names/scene_names.h"
#include "client/app/tables.h"
#include "platform/core/clock.h"
#include "platform/core/installation.h"
#include "platform/engine/backend/backend_link.h"
#include "platform/engine/scene/scene_tree.h"

namespace Game {

ApplicationSettings::ApplicationSettings()
    : ForEngine{.AssetFolder = AssetsFolder(), .Components = GameComponents()},
      Parts{.Services = GameServices(), .Commands = GameCommands(), .StartPoint = &RunCommand<AppStartPoint>},
      FirstScene(SceneNames::Startup) {}

// Only the engine's part of the settings is moved away, so the body can still read the rest.
Application::Application(ApplicationSettings settings, IBackend& backend, IClock& clock)
    : _engine(std::move(settings.ForEngine)) {
    // The back end and the clock go in first, so they are already there when ProvideModules runs.
    _engine.Add<BackendLink>(_engine, backend);
    _engine.Provide<IClock>(clock);
    if (settings.ProvideModules) settings.ProvideModules(_engine);

    // Both wait for the first frame, and go on in this order.
    if (settings.FirstScene) _engine.Scenes().Load(*settings.FirstScene);
    LoadMain(_engine, settings.Parts);
}

} // namespace Game
