/*
 * Runs small commands alone, in chains, in groups and inside coroutines, and records in a journal
 * what they say and when their parent completes. A command is finished only when it calls
 * Completed, which may happen within Execute or on a later event. Several tests also give up their
 * own reference after starting and use a weak pointer to see how long a command stays alive. Most
 * steps need no frame, since firing an event runs its handlers at once; the delay and the ends of
 * some tasks do.
 */
#include "client/framework/command/command_chain.h"
#include "client/framework/command/command_group.h"
#include "client/framework/command/task_command.h"
#include "platform/engine/task/waits.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct Word {
    std::string Text;
};

class SayCommand final : public BaseCommand {
    void Execute(const Payload& event) override {
        // The journal is the fixture's Said, provided to the engine, so that commands made by a
        // chain or a binding can reach it as well.
        GetEngine().Get<Journal>().push_back(event ? event.As<Word>().Text : "nothing");
        Completed();
    }
};

/// Completes when the event that its word names is fired.
class ListenCommand final : public BaseCommand {
    void Execute(const Payload& event) override { Subscribe(event.As<Word>().Text, &ListenCommand::OnHeard); }

    void OnHeard() {
        // Without this, a second firing of the same name would complete the command again.
        UnsubscribeAll();
        Completed();
    }
};

class AllowCommand final : public BaseCommand {
    void Execute(const Payload&) override {
        Chain().SetCondition("Allowed", true);
        Completed();
    }
};

class StallCommand final : public BaseCommand {
    // Never completes and subscribes to nothing, so nothing is left that could keep its parent
    // alive.
    void Execute(const Payload&) override {}
};

class EchoCommand final : public TaskCommand {
    // The payload is taken by value because it is used again after the first suspension, when the
    // caller's object may be gone.
    Task Run(Payload event) override {
        co_await RunAndWait<SayCommand>(*this);
        co_await RunAndWait<ListenCommand>(*this, event);
        // Listening for "Speak" starts only here, so a word fired before the listen step has
        // completed is lost.
        const Word heard = co_await NextEvent<Word>("Speak");
        co_await Delay(100ms);
        co_await RunAndWait<SayCommand>(*this, heard);
    }
};

class Commands : public Testing::FrameworkFixture {
protected:
    void ProvideModules(Engine& engine) override { engine.Provide(Said); }

    template <class T>
    std::shared_ptr<T> Make() {
        return MakeCommand<T>(Events());
    }

    /// A command that says "done" when it completes.
    template <class T>
    std::shared_ptr<T> MakeWatched() {
        auto command = Make<T>();
        // The handler holds the fixture and not the command. Capturing the shared pointer would
        // make the command own itself, and the weak pointers in the tests would not expire.
        command->OnComplete.Connect(Events(), [this](BaseCommand&) { Said.push_back("done"); });
        return command;
    }

    Journal Said;
};

TEST_F(Commands, EachFiringOfABoundNameRunsANewCommand) {
    Parts.Commands.Bind<SayCommand>("Say");
    Parts.Commands.Bind<ListenCommand>("Listen");
    EXPECT_THROW(Parts.Commands.Bind<ListenCommand>("Say"), std::logic_error);

    Fire("Say", Word{"hello"});
    Fire("Say");
    EXPECT_THAT(Said, ElementsAre("hello", "nothing"));

    Fire("Listen", Word{"A"});
    Fire("Listen", Word{"B"});
    // The second "A" finds no listener any more, so three firings complete two commands.
    for (const char* name : {"A", "A", "B"}) Fire(name);
    EXPECT_EQ(CountLogged("ListenCommand command is completed."), 2);
}

TEST_F(Commands, AChainRunsInOrderAndIsHeldOnlyByWhatItWaitsFor) {
    auto chain = MakeWatched<CommandChain>();
    const auto listen = Make<ListenCommand>();
    chain->Add<SayCommand>(Word{"one"});
    chain->Add(listen, Word{"Go"});
    chain->Add<SayCommand>(Word{"two"});
    chain->Add<ListenCommand>(Word{"Finish"});
    // A command instance can be a step only once; adding it again throws.
    EXPECT_THROW(chain->Add(listen), std::logic_error);

    const std::weak_ptr weak = chain;
    // The exchanged pointer dies at the end of this statement. From then on the chain lives only
    // through the step that is waiting for "Go".
    std::exchange(chain, nullptr)->Execute();
    EXPECT_THAT(Said, ElementsAre("one"));

    Fire("Go");
    listen->Completed();
    EXPECT_THAT(Said, ElementsAre("one", "two")) << "A second completion must not move the chain on.";

    Fire("Finish");
    EXPECT_THAT(Said, ElementsAre("one", "two", "done"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(Commands, AStalledChainIsFreedAndAnEmptyOneCompletes) {
    auto chain = MakeWatched<CommandChain>();
    chain->Add<StallCommand>();
    chain->Add<SayCommand>();
    const std::weak_ptr weak = chain;
    std::exchange(chain, nullptr)->Execute();
    EXPECT_THAT(Said, IsEmpty());
    // Nothing waits for an event here, so the chain is freed as soon as Execute returns, without
    // completing or reaching its second step.
    EXPECT_TRUE(weak.expired());

    MakeWatched<CommandChain>()->Execute();
    EXPECT_THAT(Said, ElementsAre("done"));
}

TEST_F(Commands, ConditionsAreReadWhenTheirStepIsReached) {
    const auto chain = MakeWatched<CommandChain>();
    // A condition that was never set counts as false: of the first pair only the "if not" step
    // speaks. AllowCommand then sets it, and of the second pair only the "if" step does.
    chain->AddIf("Allowed", Make<SayCommand>(), Word{"if, before"});
    chain->AddIfNot("Allowed", Make<SayCommand>(), Word{"if not, before"});
    chain->Add<AllowCommand>();
    chain->AddIf("Allowed", Make<SayCommand>(), Word{"if, after"});
    chain->AddIfNot("Allowed", Make<SayCommand>(), Word{"if not, after"});
    chain->Execute();

    EXPECT_THAT(Said, ElementsAre("if not, before", "if, after", "done"));
    // Two of the four steps were skipped, yet each logs a completion; a skipped step is completed
    // without being executed, which moves the chain on.
    EXPECT_EQ(CountLogged("SayCommand command is completed."), 4);
}

TEST_F(Commands, CancellingTellsTheRunningStepAndThenTheChainButStopsNothing) {
    const auto chain = MakeWatched<CommandChain>();
    const auto step = Make<ListenCommand>();
    chain->OnCancel.Connect(Events(), [this] { Said.push_back("chain"); });
    step->OnCancel.Connect(Events(), [this] { Said.push_back("step"); });
    chain->Add(step, Word{"Go"});
    chain->Execute();

    chain->CancelChain();
    // The step still listens after the cancel, so the event completes it and the chain with it.
    // Whoever cancels must not rely on the work ending.
    Fire("Go");
    EXPECT_THAT(Said, ElementsAre("step", "chain", "done"));
}

TEST_F(Commands, AGroupCompletesOnceAfterItsLastMemberAndNeverWhenEmpty) {
    // No "done" may come from this empty group; the first ElementsAre below would show it.
    MakeWatched<CommandGroup>()->Execute();

    auto group = MakeWatched<CommandGroup>();
    group->Add<SayCommand>(Word{"at once"});
    group->Add<ListenCommand>(Word{"A"});
    group->Add<ListenCommand>(Word{"B"});
    std::exchange(group, nullptr)->Execute();
    // The members finish in the reverse order, so the group must count completions and not wait
    // for the one added last.
    Fire("B");
    EXPECT_THAT(Said, ElementsAre("at once"));

    Fire("A");
    EXPECT_THAT(Said, ElementsAre("at once", "done"));
}

TEST_F(Commands, ACoroutineCompletesWhenItReturnsAndIsThenFreed) {
    auto echo = MakeWatched<EchoCommand>();
    const std::weak_ptr weak = echo;
    std::exchange(echo, nullptr)->Execute(Word{"Go"});
    Fire("Speak", Word{"too early"});
    Fire("Go");
    // The text exceeds the buffer inside a string and lives on the heap. The coroutine needs its
    // own copy, as the fired payload is gone by the end of the delay.
    Fire("Speak", Word{"a word that is too long to be stored in place"});
    EXPECT_THAT(Said, ElementsAre("nothing"));

    StepSeconds(0.2f);
    EXPECT_THAT(Said, ElementsAre("nothing", "a word that is too long to be stored in place", "done"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(Commands, WaitingForAStalledCommandEndsSilently) {
    const Task waiting = RunAndWait<StallCommand>(Events());
    Step();
    // The stalled command is freed and the wait with it: the task stops running but does not count
    // as completed.
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(waiting.IsCompleted());
}

TEST_F(Commands, ACoroutineThatThrowsIsLoggedAndDoesNotComplete) {
    MakeWatched<EchoCommand>()->Execute(Word{"Go"});
    Fire("Go");
    // Without a payload the wait for a Word throws inside the coroutine. The error goes to the
    // log, not to this call.
    Fire("Speak");
    Step();

    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Expected a Word as the payload, but got none.")));
    EXPECT_THAT(Said, ElementsAre("nothing"));
}

} // namespace
} // namespace Com::Orbelin::Framework
