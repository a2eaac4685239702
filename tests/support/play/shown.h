#pragma once

// Reading the screen as a player would: what is switched off, faded out or shrunk to nothing is not there.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace Testing {

bool IsShown(const Platform::Engine::SceneObject& object);

/// The shown objects with a name, or whose path ends so: "Close", "Settings/Close".
std::vector<Platform::Engine::SceneObject*> FindAllShown(Platform::Engine::Engine& engine, std::string_view path);
/// Throws unless there is exactly one.
Platform::Engine::SceneObject& GetShown(Platform::Engine::Engine& engine, std::string_view path);

/// In the order of the tree, markup included, and without those that are empty.
std::vector<std::string> ShownTexts(Platform::Engine::Engine& engine);
std::vector<std::string> ShownTexts(const Platform::Engine::SceneObject& root);

} // namespace Testing
