/*
 * Runs the queue systems with small handlers, tick by tick. In a tick one incoming message becomes
 * an entity, the handler of its kind reacts, and any answers are raised as entities that the next
 * tick moves to the outgoing queue. Entities marked for disposal are destroyed at the end of the
 * tick.
 */
#include "shared/state/messages/message_queue_systems.h"

#include <gmock/gmock.h>

#include "shared/state/messages/gameplay_message_extensions.h"
#include "shared/state/messages/incoming_message_system.h"
#include "tests/support/allocations/allocation_count.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using Type = GameplayMessageType;

/// Leaves an entity that names who gave up.
class NoteSurrenderSystem final : public IncomingMessageSystem<Type::PlayerSurrender> {
public:
    using IncomingMessageSystem::IncomingMessageSystem;

private:
    void ProcessIncomingMessage(const Payload& playerId) override {
        Context().CreateEntity().AddPlayerOwned(playerId.ToString());
    }
};

class AnswerStartSystem final : public IncomingMessageSystem<Type::StartGame> {
public:
    using IncomingMessageSystem::IncomingMessageSystem;

private:
    void ProcessIncomingMessage() override {
        // The three are raised in this order and must leave in it. They cover a plain value, no
        // payload and an empty optional.
        CreateOutgoingMessageEntity<Type::CurrentRoundChanged>(Context(), 1);
        CreateOutgoingMessageEntity<Type::TurnStarted>(Context());
        CreateOutgoingMessageEntity<Type::PotentialMoveFound>(Context(), std::nullopt);
    }
};

class SendTimerSystem final : public ReactiveSystem {
public:
    // Replacing the value triggers the system as well as adding it, which the timer test below
    // relies on.
    explicit SendTimerSystem(ServerContext& context) : ReactiveSystem(context, Added(ServerMatcher::RemainingTime())) {}

private:
    void Execute(Entities timers) override {
        CreateOutgoingMessageEntity<Type::TurnTimerChanged>(Context(), timers.front().remainingTime().Value);
    }
};

class MessageQueueSystemsTest : public testing::Test {
protected:
    MessageQueueSystemsTest() {
        // The queue systems are added first and so run first. Answers raised by the handlers
        // behind them therefore wait until the next tick; another order would change when messages
        // leave.
        systems.Add<MessageQueueSystems>(context, incoming, outgoing);
        systems.Add<NoteSurrenderSystem>(context);
        systems.Add<AnswerStartSystem>(context);
        systems.Add<SendTimerSystem>(context);
    }

    // Stands in for the cleanup at the end of a tick. Without it, handled message entities would
    // pile up and the entity counts below would be wrong.
    void Tick() {
        systems.Execute();
        for (const ServerEntity& entity : context.GetEntities(ServerMatcher::Dispose())) entity.Destroy();
    }

    ServerContext context;
    GameplayMessageQueue incoming;
    GameplayMessageQueue outgoing;
    Systems systems;
};

TEST_F(MessageQueueSystemsTest, RaisedMessagesLeaveInTheNextTickInOrder) {
    incoming.QueueMessage(GameplayMessage::Of<Type::StartGame>());
    Tick();
    EXPECT_TRUE(outgoing.IsEmpty());

    Tick();
    for (const Type kind : {Type::CurrentRoundChanged, Type::TurnStarted, Type::PotentialMoveFound}) {
        EXPECT_EQ(outgoing.TakeMessage().value().Type(), kind);
    }
    EXPECT_TRUE(outgoing.IsEmpty());
    // The entities of the request and of its answers are all gone.
    EXPECT_EQ(context.Count(), 0u);
}

TEST_F(MessageQueueSystemsTest, OneMessageEntersEachTickAndReachesOnlyItsOwnHandler) {
    const auto loser = Platform::Guid::NewGuid();
    // None of the handlers here takes this kind, so its tick leaves nothing behind.
    incoming.QueueMessage(GameplayMessage::Of<Type::TechnicalWinReceivedFromServer>(Platform::Guid()));
    incoming.QueueMessage(GameplayMessage::Of<Type::PlayerSurrender>(loser));

    Tick();
    EXPECT_EQ(context.Count(), 0u);

    // The surrender is handled in the second tick. The third finds an empty queue and shows that
    // the message is not handled again.
    Tick();
    Tick();
    ASSERT_EQ(context.Count(), 1u);
    EXPECT_EQ(context.GetEntities().at(0).playerOwned().PlayerId, loser.ToString());
}

TEST_F(MessageQueueSystemsTest, AMessageWaitsWhileStateIsMarkedAsOverwritten) {
    // The mark on any one entity holds back the incoming queue; the message stays there and is not
    // lost.
    const ServerEntity overwritten = context.CreateEntity();
    overwritten.isSyncedWithServer(true);
    incoming.QueueMessage(GameplayMessage::Of<Type::PlayerSurrender>(Platform::Guid()));
    Tick();
    EXPECT_FALSE(incoming.IsEmpty());

    overwritten.isSyncedWithServer(false);
    Tick();
    EXPECT_EQ(context.GetGroup(ServerMatcher::PlayerOwned()).Count(), 1u);
}

TEST_F(MessageQueueSystemsTest, ARunningTimerAllocatesNothing) {
    const ServerEntity timer = context.CreateEntity();
    int received = 0;
    const auto run = [&](int tickCount) {
        for (int tick = 0; tick < tickCount; ++tick) {
            timer.ReplaceRemainingTime(static_cast<float>(tick));
            Tick();
            if (outgoing.TakeMessage()) ++received;
        }
    };
    // The first ticks add the component and let buffers grow, so that the measured ticks start
    // from a settled state.
    run(3);

    EXPECT_EQ(Testing::AllocationsOf([&] { run(100); }), 0u);
    // A timer message leaves one tick after its change, so the very first tick yields none: 103
    // ticks give 102 messages.
    EXPECT_EQ(received, 102);
}

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation
