/*
 * Subscribes mediators and plain handlers to named events and reads from a journal which of them
 * ran, and in what order. Firing runs the handlers within the call, in the order of subscription,
 * and an error in a handler reaches the sender. A coroutine handler or a wait belongs to its
 * mediator and ends with it. Take empties the journal, so each expectation covers only what
 * happened since the last one.
 */
#include "client/framework/view/base_mediator.h"
#include "platform/engine/task/waits.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct ScoreEvent {
    int Points = 0;
};

class Listener final : public BaseMediator {
public:
    explicit Listener(Journal& heard) : _heard(heard) {}

    void OnFirst() { _heard.push_back("first"); }
    void OnSecond() const { _heard.push_back("second"); }
    void OnScore(const ScoreEvent& event) { _heard.push_back(std::to_string(event.Points)); }

    // The event is taken by value because it is used one frame later, when the sender's payload no
    // longer exists.
    Task OnScoreLater(ScoreEvent event) {
        co_await NextFrame();
        OnScore(event);
    }

    Task AskAndAwait(int points) {
        // The wait must be set up before asking: the answer may be fired inside the call to Fire
        // and would otherwise be missed.
        const auto answer = NextEvent<ScoreEvent>("Score");
        Fire("Ask", ScoreEvent{points});
        OnScore(co_await answer);
    }

private:
    Journal& _heard;
};

class NamedEvents : public Testing::FrameworkFixture {
protected:
    Listener& NewListener() { return Create().Add<Listener>(_heard); }
    Journal Take() { return std::exchange(_heard, {}); }

private:
    Journal _heard;
};

TEST_F(NamedEvents, OneUnsubscribeRemovesEveryEntryOfThatOwnerAndHandlerOnly) {
    Listener& listener = NewListener();
    Listener& other = NewListener();
    listener.Subscribe("Ping", &Listener::OnFirst);
    listener.Subscribe("Ping", &Listener::OnSecond);
    listener.Subscribe("Ping", &Listener::OnFirst);
    listener.Subscribe("Pong", &Listener::OnSecond);
    other.Subscribe("Ping", &Listener::OnFirst);
    Fire("Ping");
    // Names are case-sensitive, so this reaches no one.
    Fire("ping");
    EXPECT_THAT(Take(), ElementsAre("first", "second", "first", "first"));

    // Both entries of this handler go with one call, while the other listener's entry for the same
    // method stays. An unknown name is ignored.
    listener.Unsubscribe("Ping", &Listener::OnFirst);
    listener.Unsubscribe("Unknown", &Listener::OnSecond);
    Fire("Ping");
    EXPECT_THAT(Take(), ElementsAre("second", "first"));

    listener.Unsubscribe("Ping");
    other.UnsubscribeAll();
    Fire("Ping");
    Fire("Pong");
    EXPECT_THAT(Take(), ElementsAre("second"));
}

TEST_F(NamedEvents, ADispatchRunsOverTheListAsItWasWhenItBegan) {
    Listener& listener = NewListener();
    Events().Subscribe("Ping", [&] {
        // This removes the handler that is running. Its closure must outlive the removal, since
        // the next lines still use it.
        Events().UnsubscribeAll();
        listener.Unsubscribe("Ping", &Listener::OnFirst);
        listener.Subscribe("Ping", &Listener::OnSecond);
    });
    listener.Subscribe("Ping", &Listener::OnFirst);

    Fire("Ping");
    // OnFirst was removed and OnSecond added during the dispatch, but both changes count only from
    // the next firing.
    EXPECT_THAT(Take(), ElementsAre("first"));
    Fire("Ping");
    EXPECT_THAT(Take(), ElementsAre("second"));
}

TEST_F(NamedEvents, ADestroyedListenerIsSkippedAndItsWaitEnds) {
    Listener& listener = NewListener();
    listener.Subscribe("Score", &Listener::OnFirst);
    listener.AskAndAwait(1);
    listener.Object().Destroy();
    Step();

    Fire("Score", ScoreEvent{1});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(NamedEvents, AWrongPayloadThrowsToTheSenderAndEndsTheDispatch) {
    Listener& listener = NewListener();
    listener.Subscribe("Score", &Listener::OnScoreLater);
    listener.Subscribe("Score", &Listener::OnFirst);

    // The first handler rejects the missing payload, so OnFirst is not reached. That is why the
    // journal holds a single "first", from the valid firing.
    EXPECT_THROW(Fire("Score"), std::logic_error);
    EXPECT_THROW(Fire("Score", GenericEvent<int>{3}), std::logic_error);
    Fire("Score", ScoreEvent{7});
    Step();
    EXPECT_THAT(Take(), ElementsAre("first", "7"));
}

TEST_F(NamedEvents, AWaitCatchesTheFirstFiringAlsoBeforeItIsAwaited) {
    Events().Subscribe("Ask", [this](const ScoreEvent& asked) {
        for (int points = 1; points <= asked.Points; ++points) Fire("Score", ScoreEvent{points});
    });
    Listener& listener = NewListener();

    // Asking for 2 fires scores 1 and 2 before the wait is awaited; it keeps the first.
    listener.AskAndAwait(2);
    EXPECT_THAT(Take(), ElementsAre("1"));

    // Asking for 0 fires no score, so the wait is still open when 5 arrives. It ends there, and 6
    // is not heard.
    listener.AskAndAwait(0);
    Fire("Score", ScoreEvent{5});
    Fire("Score", ScoreEvent{6});
    EXPECT_THAT(Take(), ElementsAre("5"));
}

} // namespace
} // namespace Com::Orbelin::Framework
