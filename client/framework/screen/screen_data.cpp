#include "client/framework/screen/screen_data.h"

#include <algorithm>

namespace Com::Orbelin::Framework {

Payload SceneParams::For(std::string_view sceneName) const {
    const auto entry = std::ranges::find(_entries, sceneName, &Entry::SceneName);
    return entry == _entries.end() ? Payload() : entry->Param;
}

bool HasScene(const std::vector<SceneData>& scenes, std::string_view sceneName) {
    return std::ranges::find(scenes, sceneName, &SceneData::SceneName) != scenes.end();
}

} // namespace Com::Orbelin::Framework
