/*
 * Keeps the round timeout and tells the host about it. StartRoundTimeout creates the entity; a new
 * current player or a game result marks it for disposal, and its appearance and removal are raised
 * as messages. The rules that mark it do not raise the message themselves, so the news follows the
 * removal whatever caused it.
 */
#include "shared/flow/handshake/round_timeout_systems.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class RemoveRoundTimeoutOnTurnChangeSystem final : public ReactiveRule {
public:
    explicit RemoveRoundTimeoutOnTurnChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    // A time-out that began with a checkpoint's rebuild must survive the player whom that rebuild made current.
    bool Filter(ServerEntity player) override {
        // There may be no timeout when a player becomes current, so the entity is tested before
        // its mark is read.
        const ServerEntity timeout = Context().roundTimeoutEntity();
        return player.isCurrentPlayer() && timeout && !timeout.isSyncedWithServer();
    }

    void Execute(Entities) override {
        Context().roundTimeoutEntity().isMarkedForDispose(true);
        Log().Info("Round timeout removed on turn change.");
    }
};

class RemoveRoundTimeoutOnGameFinishSystem final : public ReactiveRule {
public:
    explicit RemoveRoundTimeoutOnGameFinishSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameFinish())) {}

private:
    // Execute uses the timeout entity without a test of its own, so its presence must be settled
    // here.
    bool Filter(ServerEntity finish) override { return finish.hasGameFinish() && Context().isRoundTimeout(); }

    void Execute(Entities) override {
        Context().roundTimeoutEntity().isMarkedForDispose(true);
        Log().Info("Round timeout removed on game finish.");
    }
};

class SendRoundTimeoutStartedSystem final : public ReactiveRule {
public:
    explicit SendRoundTimeoutStartedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::RoundTimeout())) {}

private:
    void Execute(Entities) override { Raise<GameplayMessageType::RoundTimeoutStarted>(); }
};

class SendRoundTimeoutStoppedSystem final : public ReactiveRule {
public:
    explicit SendRoundTimeoutStoppedSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::RoundTimeout())) {}

private:
    void Execute(Entities) override { Raise<GameplayMessageType::RoundTimeoutFinished>(); }
};

} // namespace

ServerEntity StartRoundTimeout(ServerContext& context, float duration, IServerLogger& logger) {
    // The old flag goes first, since the context's accessors reach a single timeout. The new
    // entity starts with the full duration and takes nothing over from the old one.
    if (context.isRoundTimeout()) {
        context.isRoundTimeout(false);
        logger.Error("Removing older round timeout!");
    }
    const ServerEntity timeout = context.CreateEntity();
    timeout.isRoundTimeout(true);
    timeout.AddDuration(duration);
    // The caller gets the entity so that it can add its own marks, as the follower does with
    // isSyncedWithServer.
    return timeout;
}

RoundTimeoutSystems::RoundTimeoutSystems(const SimulationServices& services) {
    Add<RemoveRoundTimeoutOnTurnChangeSystem>(services);
    Add<RemoveRoundTimeoutOnGameFinishSystem>(services);
    Add<SendRoundTimeoutStartedSystem>(services);
    Add<SendRoundTimeoutStoppedSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
