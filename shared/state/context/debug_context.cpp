/*
 * Keeps two weak references per thread, one for each side of a match.
 */
#include "shared/state/context/debug_context.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using Platform::Ecs::IContexts;

// A value set on one thread stays unseen on the others, where the getter gives null.
thread_local std::weak_ptr<IContexts> gameplayContexts;
thread_local std::weak_ptr<IContexts> visualContexts;

} // namespace

std::shared_ptr<IContexts> DebugContext::GameplayContexts() {
    // The pointer returned keeps the contexts alive for as long as the caller holds it.
    return gameplayContexts.lock();
}

void DebugContext::SetGameplayContexts(std::weak_ptr<IContexts> contexts) {
    gameplayContexts = std::move(contexts);
}

std::shared_ptr<IContexts> DebugContext::VisualContexts() {
    return visualContexts.lock();
}

void DebugContext::SetVisualContexts(std::weak_ptr<IContexts> contexts) {
    visualContexts = std::move(contexts);
}

} // namespace ZQ::Tessaro::SharedSimulation
