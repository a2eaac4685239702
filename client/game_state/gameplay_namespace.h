#pragma once

#include "client/framework/framework_namespace.h"
#include "shared/state/simulation_namespace.h"

/// The client's side of a match. It also speaks the vocabulary of the rules; where both have a name, such as
/// `Contexts` or `TimeSystems`, the client's own is meant.
namespace Game::Gameplay {
using namespace Com::Orbelin::Framework;
using namespace ZQ::Tessaro::SharedSimulation;
using Platform::Engine::Engine;
} // namespace Game::Gameplay
