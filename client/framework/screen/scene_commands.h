#pragma once

#include <string>
#include <vector>

#include "client/framework/command/task_command.h"
#include "client/framework/screen/screen_data.h"
#include "platform/engine/scene/scene_tree.h"

namespace Com::Orbelin::Framework {

struct LoadSceneEvent {
    SceneData Scene;
    LoadMode Mode = LoadMode::Additive;
};

struct LoadScenesEvent {
    std::vector<SceneData> TargetScenes;
};

struct UnloadSceneEvent {
    /// The name of a scene.
    std::string ScreenName;
};

struct UnloadScenesEvent {
    std::vector<std::string> SceneNames;
};

class LoadSceneAsyncCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

/// Loads side by side those of its scenes that are not loaded yet.
class LoadScenesAsyncCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

/// Completes in the frame in which the scene goes, so what follows it is ready before that frame is drawn.
class UnloadSceneAsyncCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

class UnloadScenesAsyncCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

} // namespace Com::Orbelin::Framework
