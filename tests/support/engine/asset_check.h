#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace Testing {

/// Builds every scene and template of the engine's asset folder, and returns what was wrong with them.
/// They are built switched off, so all fields and references are read but no component needs a running game.
std::vector<std::string> FindBrokenAssets(Platform::Engine::Engine& engine);

} // namespace Testing
