#pragma once

// All that a system of the simulation needs: the context, and the four things to derive from.

#include "platform/ecs/reactive_system.h"
#include "platform/ecs/systems.h"
#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

using InitializeSystem = Platform::Ecs::InitializeSystem<ServerContext>;
using ExecuteSystem = Platform::Ecs::ExecuteSystem<ServerContext>;
using ReactiveSystem = Platform::Ecs::ReactiveSystem<ServerContext>;
using Platform::Ecs::Systems;

} // namespace ZQ::Tessaro::SharedSimulation
