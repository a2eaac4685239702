/*
 * Covers what a signal guarantees when handlers change it during an emission or when owners end. A
 * connection belongs to an owner, and an emission works through the handlers that were connected
 * when it began, leaving out those whose owner has died since.
 */
#include "platform/engine/lifetime/signal.h"

#include <gtest/gtest.h>

namespace Platform::Engine {
namespace {

TEST(Signal, AnEmissionRunsOverItsSnapshotButSkipsDeadOwners) {
    Signal<> signal;
    const Owner owner;
    auto doomed = std::make_unique<Owner>();
    std::string heard;
    Connection first{};
    Connection second{};
    // In the first emission this handler removes itself and the second, adds a third and destroys
    // an owner. The second still runs, the added one waits, and the dead owner's is skipped. The
    // second emission runs the added one alone.
    first = signal.Connect(owner, [&] {
        signal.Disconnect(first);
        signal.Disconnect(second);
        signal.Connect(owner, [&] { heard += "added "; });
        doomed.reset();
    });
    second = signal.Connect(owner, [&] { heard += "removed "; });
    signal.Connect(*doomed, [&] { heard += "dead "; });

    signal.Emit();
    signal.Emit();
    EXPECT_EQ(heard, "removed added ");
}

TEST(Signal, AHandlerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    const Owner owner;
    int sum = 0;
    // The second handler still gets its 3, so the emission does not depend on the signal outliving
    // it.
    signal->Connect(owner, [&](int) { signal.reset(); });
    signal->Connect(owner, [&](int value) { sum += value; });
    signal->Emit(3);
    EXPECT_EQ(sum, 3);
}

TEST(Signal, EndingAnOwnersWorkSparesItsLastingWiringAndItsNewWork) {
    struct Counter : Owner {
        void Add(int value) { Sum += value; }
        int Sum = 0;
    } counter;
    Signal<int> signal;
    signal.Connect(counter, [](int) { ADD_FAILURE(); });
    signal.Connect(counter.UntilDestroyed(), [&](int value) { counter.Add(10 * value); });
    // Ends the first connection but not the one made through UntilDestroyed. The first Emit adds
    // 10 + 1 = 11; Disconnect then removes both remaining handlers, so the second adds nothing.
    counter.EndOwnedWork();
    signal.Connect(counter, &Counter::Add);
    signal.Emit(1);
    signal.Disconnect(counter);
    signal.Emit(1);
    EXPECT_EQ(counter.Sum, 11);
}

TEST(Signal, HoldsASharedOwnerUntilItHasUnsubscribedAndReturned) {
    Signal<> signal;
    auto command = std::make_shared<SharedOwner>();
    const std::weak_ptr watched = command;
    // The handler captures a plain reference, since a captured shared_ptr would keep the command
    // alive by itself and prove nothing about the signal.
    signal.Connect(*command, [&signal, &watched, &self = *command] {
        signal.Disconnect(self);
        EXPECT_FALSE(watched.expired());
    });
    command.reset();
    EXPECT_FALSE(watched.expired());
    signal.Emit();
    EXPECT_TRUE(watched.expired());

    // An owner that no shared_ptr manages cannot be held, so connecting it is refused.
    const SharedOwner unshared;
    EXPECT_THROW(signal.Connect(unshared, [] {}), std::logic_error);
}

} // namespace
} // namespace Platform::Engine
