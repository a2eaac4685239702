/*
 * Times two costs of the entity framework: a tick of many mostly idle systems, and a lookup of
 * every cell on a full board. In the tick, one system changes the timers, and that change wakes
 * the reactive systems after it. One of these queues a message, which the loop takes out again.
 */
#include <benchmark/benchmark.h>

#include "shared/state/messages/gameplay_message_extensions.h"
#include "shared/state/messages/message_queue_systems.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr int BoardSize = 7;
constexpr int SystemCount = 150;
constexpr int TimerWatcherCount = 15;
constexpr float TickSeconds = 1.0f / 60;

class CountTimeSystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    // Relies on StartTimer: each entity with a timestamp also has an elapsed time, and each with a
    // duration a remaining time.
    void Execute() override {
        for (const ServerEntity& timer : Context().GetEntities(ServerMatcher::Timestamp())) {
            timer.ReplaceElapsedTime(timer.elapsedTime().Value + TickSeconds);
        }
        for (const ServerEntity& timer : Context().GetEntities(ServerMatcher::Duration())) {
            timer.ReplaceRemainingTime(timer.remainingTime().Value - TickSeconds);
        }
    }
};

class SendTimerSystem final : public ReactiveSystem {
public:
    // Needs both components, so the timer without a round is counted down but not reported.
    explicit SendTimerSystem(ServerContext& context)
        : ReactiveSystem(context, Added(ServerMatcher::AllOf(ServerMatcher::RemainingTime(), ServerMatcher::Round()))) {
    }

private:
    void Execute(Entities timers) override {
        CreateOutgoingMessageEntity<GameplayMessageType::TurnTimerChanged>(Context(),
                                                                           timers.front().remainingTime().Value);
    }
};

/// Destroys the collected entities that are marked for it, which for most triggers is none.
class DestroyMarkedSystem final : public ReactiveSystem {
public:
    using ReactiveSystem::ReactiveSystem;

private:
    // Nothing in this benchmark marks an entity, so what is measured is the collecting and this
    // test, not destruction.
    bool Filter(ServerEntity entity) override { return entity.isMarkedForDispose(); }

    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) entity.Destroy();
    }
};

void FillBoard(ServerContext& context) {
    for (int id = 0; id < BoardSize * BoardSize; ++id) {
        const ServerEntity piece = context.CreateEntity();
        piece.AddPiece(PieceColor::Red);
        piece.AddPieceId(id);
        // Cells are numbered along x first: id 9 lies at x 2, y 1.
        piece.AddPieceIndex({id % BoardSize, id / BoardSize});
    }
}

// The zero duration does not stop the timer. The remaining time just runs below zero, so every
// tick has the same work.
void StartTimer(const ServerEntity& timer) {
    timer.AddDuration(0);
    timer.AddRemainingTime(0);
    timer.AddTimestamp(0);
    timer.AddElapsedTime(0);
}

/// What the framework costs in a tick in which the players think: two timers run, and one is reported to the host.
void IdleTick(benchmark::State& state) {
    ServerContext context;
    GameplayMessageQueue incoming;
    GameplayMessageQueue outgoing;
    Systems systems;
    systems.Add<MessageQueueSystems>(context, incoming, outgoing);
    // Must come before the systems that react to the remaining time, so that they see the change
    // in the same tick.
    systems.Add<CountTimeSystem>(context);
    systems.Add<SendTimerSystem>(context);
    for (int i = 0; i < SystemCount; ++i) {
        // The remainder stays below the index of the outgoing message component, so no sleeper
        // waits for the message that each tick creates. Systems 0 to 14 watch the remaining time
        // instead, and 15 to 149 are sleepers.
        const auto sleeper = ServerMatcher::Single(i % ServerComponentsLookup::OutgoingGameplayMessage);
        const auto subject = i < TimerWatcherCount ? ServerMatcher::RemainingTime() : sleeper;
        systems.Add<DestroyMarkedSystem>(context, Added(subject));
    }
    systems.Add<DestroyMarkedSystem>(context, Added(ServerMatcher::Dispose()));

    FillBoard(context);
    StartTimer(context.SetRound(1));
    StartTimer(context.CreateEntity());

    for (auto _ : state) {
        systems.Execute();
        // Taking the message in each pass also keeps the queue from growing with the number of
        // iterations.
        benchmark::DoNotOptimize(outgoing.TakeMessage());
    }
}
BENCHMARK(IdleTick);

void ReadEveryCell(benchmark::State& state) {
    ServerContext context;
    FillBoard(context);

    for (auto _ : state) {
        for (int x = 0; x < BoardSize; ++x) {
            // FillBoard has put a piece on all 49 cells, so each lookup finds an entity with a
            // colour to read.
            for (int y = 0; y < BoardSize; ++y)
                benchmark::DoNotOptimize(context.GetEntityWithPieceIndex({x, y}).piece().Color);
        }
    }
}
BENCHMARK(ReadEveryCell);

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation
