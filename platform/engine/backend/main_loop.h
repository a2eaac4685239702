#pragma once

namespace Platform::Engine {

class Engine;

/// Steps and draws an engine in real time, at its device's frame rate and asleep in between, until it quits.
/// In the background it keeps stepping and draws nothing.
void RunInRealTime(Engine& engine);

} // namespace Platform::Engine
