#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/framework/event/payload.h"

namespace Com::Orbelin::Framework {

/// One scene of a screen or a popup.
struct SceneData {
    SceneData(std::string_view sceneName, bool isOverlay = false) : SceneName(sceneName), IsOverlay(isOverlay) {}

    std::string SceneName;
    /// Its page, in a screen group.
    int Index = 0;
    bool IsOverlay;
    Payload Param;
};

/// A named set of scenes, in the order in which their mediators are called.
struct ScreenData {
    std::string Name;
    std::vector<SceneData> Scenes;
    /// Its page, in a screen group.
    int Index = 0;
};

/// A named set of scenes that is shown over the screen.
struct PopupData {
    std::string Name;
    std::vector<SceneData> Scenes;
};

/// The parameters for a screen's mediators, by scene: `{{SceneNames::GameEnd, GameEndParam{...}}}`.
class SceneParams {
public:
    struct Entry {
        Entry(std::string_view sceneName, Payload param) : SceneName(sceneName), Param(std::move(param)) {}

        std::string SceneName;
        Payload Param;
    };

    SceneParams() = default;
    SceneParams(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Empty for a scene that has none.
    Payload For(std::string_view sceneName) const;

private:
    std::vector<Entry> _entries;
};

bool HasScene(const std::vector<SceneData>& scenes, std::string_view sceneName);

} // namespace Com::Orbelin::Framework
