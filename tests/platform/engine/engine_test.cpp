/*
 * Pins down the order of work in a frame and at shutdown, the two clocks, and how the engine finds
 * objects lent to it. Probes write their component calls into a diary, phase callbacks add their
 * numbers to the same one, and Calls returns the collected entries and empties it. Destroyed
 * objects go at the end of a Step, so the tests step before they look for the effect.
 */
#include "tests/platform/engine/scene/probe.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;
using EngineTest = Testing::ProbeFixture;

TEST_F(EngineTest, PhasesSurroundTheComponentsCallsAndSurviveAnException) {
    Build("{name: A, probe: }").Destroy();
    const Owner module(GetEngine());
    // Registered ahead of the other Tweens callback, yet all five numbers still appear below: an
    // exception is logged and costs neither the rest of its phase nor the later phases.
    GetEngine().EachFrame(Phase::Tweens, module, [] { throw std::runtime_error("boom"); });
    for (const Phase phase : {Phase::Layout, Phase::Animation, Phase::Tweens, Phase::Network, Phase::Input}) {
        GetEngine().EachFrame(phase, module, [this, phase] {
            GetEngine().Use<Testing::Diary>().Entries.push_back(std::to_string(static_cast<int>(phase)));
        });
    }
    // Drops the entries made while building, so that the next call returns those of the one Step.
    Calls();
    Step();
    EXPECT_EQ(Calls(), "0 1 A.start A.frame 2 3 A.late A.disable A.destroy 4");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(EngineTest, ALongFrameIsCappedForGameTimeOnly) {
    // A frame of two seconds moves the real clock by all of it, while game time advances by less
    // than 0.05 s.
    GetEngine().Step(2);
    EXPECT_LT(GetEngine().Time().Delta(), 0.05f);
    EXPECT_EQ(GetEngine().Time().Now(Timeline::Real), 2);
}

TEST_F(EngineTest, ALentRootObjectIsFoundWhileItLivesAndOnlyInItsOwnEngine) {
    Engine other(Settings);
    Probe& root = Create("Main").Add<Probe>();
    GetEngine().Provide(root);
    EXPECT_EQ(&GetEngine().Get<Probe>(), &root);
    // A second object of the same type is refused while the first is lent. With none lent, Get
    // throws and Find returns null.
    EXPECT_THROW(GetEngine().Provide(root), std::logic_error);
    EXPECT_THROW(other.Get<Probe>(), std::logic_error);

    root.Object().Destroy();
    Step();
    EXPECT_EQ(GetEngine().Find<Probe>(), nullptr);
}

TEST_F(EngineTest, ShutsDownScenesThenKeptObjectsThenModulesNewestFirst) {
    using Farewell = std::shared_ptr<int>;
    struct Older {
        Farewell OnEnd;
    };
    struct Newer {
        Farewell OnEnd;
    };
    std::vector<std::string> order;
    // The generic parameters let one lambda serve as a probe callback, as a signal handler and as
    // a shared_ptr deleter, which receives a pointer.
    const auto note = [&order](const char* what) { return [&order, what](auto...) { order.emplace_back(what); }; };

    Build("{name: Main, probe: }");
    LoadScene("Home", "- {name: Screen, probe: }");
    On("Main.destroy", note("kept"));
    On("Screen.destroy", note("scene"));
    // A shared_ptr made from null with a deleter still calls that deleter when its last copy goes,
    // so this member reports the moment its module is destroyed.
    GetEngine().Add<Older>().OnEnd = Farewell(nullptr, note("older"));
    GetEngine().Add<Newer>().OnEnd = Farewell(nullptr, note("newer"));
    GetEngine().ShuttingDown.Connect(Scenes(), note("notice"));
    ShutDown();
    EXPECT_THAT(order, ElementsAre("notice", "scene", "kept", "newer", "older"));
}

} // namespace
} // namespace Platform::Engine
