#pragma once

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The entities of one match.
class Contexts final : public Platform::Ecs::IContexts {
public:
    ServerContext server;

    std::vector<Platform::Ecs::ContextBase*> allContexts() override { return {&server}; }

    /// Destroys every entity.
    void Reset() { server.Reset(); }
};

} // namespace ZQ::Tessaro::SharedSimulation
