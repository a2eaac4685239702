#include "shared/board/matches/match_chain_systems.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// A found match lives through the following tick, which is when its cascade is found and keeps the chain going.
class DestroyMatchChainWhenNoMatchFoundSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        const ServerEntity chain = Context().matchChainEntity();
        if (!chain || !Context().GetGroup(ServerMatcher::Match()).IsEmpty()) return;

        chain.isMarkedForDispose(true);
        chain.RemoveMatchChain();
    }
};

/// A chain is of the kind of its first match.
class CreateMatchChainOnNewMatchSystem final : public ReactiveRule {
public:
    explicit CreateMatchChainOnNewMatchSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Match())) {}

private:
    bool Filter(ServerEntity entity) override { return entity.hasMatch() && !Context().hasMatchChain(); }

    void Execute(Entities entities) override { Context().SetMatchChain(entities.front().match().CreationInfo); }
};

} // namespace

MatchChainSystems::MatchChainSystems(const SimulationServices& services) {
    Add<DestroyMatchChainWhenNoMatchFoundSystem>(services);
    Add<CreateMatchChainOnNewMatchSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
