#pragma once

#include <memory>

#include "platform/ecs/context.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Where debugging tools find the contexts of the latest match. It keeps neither side alive: a getter gives null once
/// that side is gone. Each thread has its own, so matches that run in parallel do not meet here.
class DebugContext {
public:
    static std::shared_ptr<Platform::Ecs::IContexts> GameplayContexts();
    static void SetGameplayContexts(std::weak_ptr<Platform::Ecs::IContexts> contexts);

    static std::shared_ptr<Platform::Ecs::IContexts> VisualContexts();
    static void SetVisualContexts(std::weak_ptr<Platform::Ecs::IContexts> contexts);
};

} // namespace ZQ::Tessaro::SharedSimulation
