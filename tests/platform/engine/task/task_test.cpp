/*
 * Starts coroutine tasks and timed callbacks, steps the engine frame by frame, and compares the
 * words or frame numbers they leave behind with the expected order. A task runs on its caller's
 * stack up to its first unfinished wait; from then on a frame or a signal resumes it, so the tests
 * start tasks, step, and then look. How long a task may go on depends on its owner, which the
 * tests destroy, switch off or let go of between steps.
 */
#include "platform/engine/task/task.h"

#include "platform/engine/task/scheduler.h"
#include "platform/engine/task/waits.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Story = std::vector<std::string>;

class Actor final : public Component {
public:
    explicit Actor(Story& story) : _story(story) {}

    // The word is taken by value because the coroutine frame must still hold it after the wait,
    // when the caller's argument is long gone.
    Task Say(std::string word, Seconds delay) {
        co_await Delay(delay);
        _story.push_back(word);
    }

    Task SayBoth(Actor& other) {
        _story.push_back("begin");
        co_await other.Say("inner", 100ms);
        _story.push_back("outer");
    }

    // The unnamed pointer is kept only by the coroutine frame, so a weak pointer to the same
    // integer tells when that frame is freed.
    Task Vanish(std::shared_ptr<int>) {
        co_await NextFrame();
        Object().Destroy();
        _story.push_back(Object().Name());
        co_await NextFrame();
        _story.push_back("too late");
    }

    // The flag chooses between throwing while the caller is still starting the task and throwing
    // later, when a frame resumes it.
    Task Fail(bool waitsFirst) {
        if (waitsFirst) co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Task Catch(bool waitsFirst) {
        try {
            co_await Fail(waitsFirst);
        } catch (const std::runtime_error& error) {
            _story.push_back(error.what());
        }
    }

    // The flag is a reference so that a test can change it while the task waits; it has to outlive
    // the task.
    Task AwaitFlag(const bool& flag) {
        co_await Until([&flag] { return flag; });
        _story.push_back("flag");
    }

private:
    Story& _story;
};

class Command final : public SharedOwner {
public:
    using SharedOwner::SharedOwner;

    Task Execute(Signal<int>& reply, Story& story) {
        co_await Emitted(reply);
        story.push_back("replied");
        co_await Delay(50ms);
        story.push_back("done");
    }
};

class TaskTest : public Testing::EngineFixture {
protected:
    Actor& NewActor() { return Create("Actor").Add<Actor>(_story); }

    Story _story;
};

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitAndGoesOnWithTheTaskItAwaits) {
    Actor& actor = NewActor();
    const Task task = actor.SayBoth(actor);
    task.Then(actor, [this] { _story.push_back("then"); });
    // At sixty frames a second five frames last 83 ms, short of the 100 ms delay. The sixth
    // reaches it, and "inner", "outer" and "then" all follow within that one frame.
    Step(5);
    EXPECT_THAT(_story, ElementsAre("begin"));
    EXPECT_TRUE(task.IsRunning());

    Step();
    EXPECT_THAT(_story, ElementsAre("begin", "inner", "outer", "then"));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, AWaitOfNoTimeEndsInTheNextFrameWhereverItBegan) {
    const Owner owner(GetEngine());
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(GetEngine().Time().Frame()); };
    // The first wait begins inside the input phase of frame 1, the second inside a callback of
    // frame 2. Neither may end in the frame it began in, hence frames 2 and 3.
    GetEngine().EachFrame(Phase::Input, owner, [&] {
        if (GetEngine().Time().Frame() != 1) return;
        After(owner, 0s, [&] {
            note();
            After(owner, 0s, note);
        });
    });
    Step(5);
    EXPECT_THAT(frames, ElementsAre(2, 3));
}

TEST_F(TaskTest, EachTimelineTreatsScaleAndHitchesInItsOwnWay) {
    const Owner owner(GetEngine());
    GetEngine().Time().SetScale(0);
    After(owner, 1s, [this] { _story.push_back("scaled"); });
    After(
        owner, 1s, [this] { _story.push_back("unscaled"); }, Timeline::Unscaled);
    After(
        owner, 1s, [this] { _story.push_back("real"); }, Timeline::Real);

    // One single step of five seconds stands for a hitch. The real timeline counts it in full,
    // while the unscaled one counts less than the second it waits for, and the scaled one stands
    // still at scale 0.
    GetEngine().Step(5);
    EXPECT_THAT(_story, ElementsAre("real"));
    StepSeconds(3);
    EXPECT_THAT(_story, ElementsAre("real", "unscaled"));
    GetEngine().Time().SetScale(2);
    // Half a second at scale 2 is one scaled second, just what the first wait still needs.
    StepSeconds(0.5f);
    EXPECT_THAT(_story, ElementsAre("real", "unscaled", "scaled"));
}

TEST_F(TaskTest, APeriodicCallDoesNotDriftAndCanStopItself) {
    const Owner owner(GetEngine());
    int calls = 0;
    // Declared before it is assigned, so that the callback can capture it and stop the very task
    // that calls it.
    Task task;
    task = Every(owner, 25ms, [&] {
        if (++calls == 50) task.Stop();
    });
    // A period of 25 ms is one and a half frames. Counted from the planned times, a second holds
    // 1000 / 25 = 40 calls; if each period began at the frame that served the last, it would round
    // up to two frames and give 30.
    StepSeconds(1);
    EXPECT_EQ(calls, 40);
    StepSeconds(1);
    EXPECT_EQ(calls, 50);
}

TEST_F(TaskTest, UntilAsksAtOnceAndThenEachFrame) {
    bool flag = true;
    NewActor().AwaitFlag(flag);
    // No frame has passed yet: a condition that already holds does not suspend the task.
    EXPECT_EQ(_story.size(), 1u);
    flag = false;
    NewActor().AwaitFlag(flag);
    Step(3);
    EXPECT_EQ(_story.size(), 1u);
    flag = true;
    Step();
    EXPECT_EQ(_story.size(), 2u);
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnObjectRunsToItsNextWaitAndIsFreed) {
    auto local = std::make_shared<int>();
    const std::weak_ptr watched = local;
    // The pointer is moved in, so the test itself keeps no reference that would hold the integer
    // alive.
    NewActor().Vanish(std::move(local));
    Step();
    // The same step that destroys the object runs the task on to its second wait and then frees
    // its frame, without a further frame being needed.
    EXPECT_TRUE(watched.expired());
    Step(3);
    EXPECT_THAT(_story, ElementsAre("Actor"));
}

TEST_F(TaskTest, SwitchingAnObjectOffDoesNotEndItsTasks) {
    Actor& actor = NewActor();
    actor.Say("still", 0s);
    actor.Object().SetActive(false);
    Step();
    EXPECT_THAT(_story, ElementsAre("still"));
}

TEST_F(TaskTest, StoppingReachesNestedTasksOfTheSameOwnerOnly) {
    Actor& actor = NewActor();
    // Both the outer and the inner task belong to this actor, so stopping the outer one also ends
    // the delay inside it and "inner" is not said.
    actor.SayBoth(actor).Stop();
    StepSeconds(1);
    EXPECT_THAT(_story, ElementsAre("begin"));

    // Here the inner task belongs to another actor. It says its word, but the stopped outer task
    // does not go on to "outer".
    actor.SayBoth(NewActor()).Stop();
    StepSeconds(1);
    EXPECT_THAT(_story, ElementsAre("begin", "begin", "inner"));
}

TEST_F(TaskTest, ATaskEndsSilentlyWithTheTaskItAwaits) {
    Actor& other = NewActor();
    const Task task = NewActor().SayBoth(other);
    // The destroyed actor owns the inner task. The one awaiting it has a living owner but nothing
    // left to resume it, so it ends too, neither running nor completed, and leaves no entry in the
    // scheduler's count.
    other.Object().Destroy();
    Step();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(GetEngine().Tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, AFailureGoesToTheAwaitingTaskOrElseToTheLog) {
    for (const bool waitsFirst : {false, true}) {
        _story.clear();
        NewActor().Catch(waitsFirst);
        Step();
        EXPECT_THAT(_story, ElementsAre("boom"));
        EXPECT_THAT(TakeErrors(), IsEmpty());

        Actor& actor = NewActor();
        // With no wait first, the task has already failed when the callback is attached. In both
        // rounds the callback must stay uncalled and the error be logged once.
        actor.Fail(waitsFirst).Then(actor, [] { ADD_FAILURE(); });
        Step(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
    }
}

TEST_F(TaskTest, ACallbackThatThrowsStrandsNoOtherWaiter) {
    const Owner owner(GetEngine());
    const Task task = After(owner, 0s, [] {});
    task.Then(owner, [] { throw std::runtime_error("boom"); });
    task.Then(owner, [this] { _story.push_back("told"); });

    Step(2);
    EXPECT_THAT(_story, ElementsAre("told"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

// After begin returns, the running task is all that holds the command, and the test watches
// through a weak pointer.
TEST_F(TaskTest, ASharedOwnerIsHeldByItsWaitsAndFreedWhenNothingCanResumeIt) {
    const auto begin = [this](Signal<int>& reply) {
        const auto command = std::make_shared<Command>(GetEngine());
        command->Execute(reply, _story);
        return std::weak_ptr(command);
    };

    Signal<int> answered;
    Signal<int> dropped;
    const auto first = begin(answered);
    const auto second = begin(dropped);
    Step(2);
    EXPECT_FALSE(first.expired() || second.expired());

    answered.Emit(1);
    // The first emission has already ended the wait, so this second one finds no listener and
    // "replied" stands in the story once.
    answered.Emit(2);
    EXPECT_EQ(answered.Count(), 0u);
    // With its listener gone, nothing can resume the second command's task, so the task and the
    // command it holds are let go.
    dropped.DisconnectAll();
    StepSeconds(0.1f);
    EXPECT_THAT(_story, ElementsAre("replied", "done"));
    EXPECT_TRUE(first.expired() && second.expired());
}

TEST_F(TaskTest, TasksAndTheirSignalsMayOutliveTheEngine) {
    Signal<int> reply;
    const Task task = std::make_shared<Command>(GetEngine())->Execute(reply, _story);
    // The signal and the task handle are both used after the engine is gone: emitting must not
    // resume the task, and stopping must be harmless.
    ShutDown();
    reply.Emit(1);
    task.Stop();
    EXPECT_THAT(_story, IsEmpty());
}

TEST_F(TaskTest, AClassThatHoldsAnOwnerCanHaveTasksAndMayDeleteItselfInOne) {
    // Not an Owner itself; its tasks find theirs through GetOwner.
    struct Service {
        explicit Service(Engine& engine) : Scope(engine) {}
        Owner& GetOwner() { return Scope; }

        Task Leave(std::unique_ptr<Service>& self, Story& story) {
            co_await NextFrame();
            // This deletes the object whose method is running, along with its owner. What follows
            // may use the story, a reference kept in the coroutine frame, but no member.
            self.reset();
            story.push_back("deleted");
            co_await NextFrame();
            story.push_back("too late");
        }

        Owner Scope;
    };
    auto service = std::make_unique<Service>(GetEngine());
    service->Leave(service, _story);
    Step(3);
    EXPECT_THAT(_story, ElementsAre("deleted"));
}

} // namespace
} // namespace Platform::Engine
