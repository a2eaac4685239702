#include "client/framework/screen/scene_commands.h"

#include "client/framework/command/command_group.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/screen/screen_events.h"
#include "platform/engine/engine.h"

namespace Com::Orbelin::Framework {

Task LoadSceneAsyncCommand::Run(Payload event) {
    const auto& request = event.As<LoadSceneEvent>();
    co_await GetEngine().Scenes().Load(request.Scene.SceneName, request.Mode);
    Fire(FrameworkEventNames::SceneLoaded, SceneLoadedEvent{request.Scene});
}

Task LoadScenesAsyncCommand::Run(Payload event) {
    auto missing = event.As<LoadScenesEvent>().TargetScenes;
    std::erase_if(missing, [this](const SceneData& scene) { return GetEngine().Scenes().IsLoaded(scene.SceneName); });
    if (missing.empty()) co_return;

    const auto loads = MakeCommand<CommandGroup>(*this);
    for (const SceneData& scene : missing) loads->Add<LoadSceneAsyncCommand>(LoadSceneEvent{scene});
    co_await RunAndWait(*this, loads);
    LogTrace("All scenes loaded!");
}

void UnloadSceneAsyncCommand::Execute(const Payload& event) {
    const std::string& name = event.As<UnloadSceneEvent>().ScreenName;
    const Handle<const Scene> scene = GetEngine().Scenes().FindScene(name);
    GetEngine().Scenes().Unload(name);

    GetEngine().EachFrame(Phase::Layout, *this, [this, scene] {
        if (scene) return;
        EndOwnedWork();
        Completed();
    });
}

Task UnloadScenesAsyncCommand::Run(Payload event) {
    const auto& names = event.As<UnloadScenesEvent>().SceneNames;
    if (names.empty()) co_return;

    const auto unloads = MakeCommand<CommandGroup>(*this);
    for (const std::string& name : names) unloads->Add<UnloadSceneAsyncCommand>(UnloadSceneEvent{name});
    co_await RunAndWait(*this, unloads);
    LogTrace("All scenes unloaded!");
}

} // namespace Com::Orbelin::Framework
