/*
 * Checks which calls a component gets from its creation to its destruction, and in what order.
 * Probes note each call in the engine's diary, and a reaction set with On runs inside the call it
 * is named for. Calls hands out the entries and empties the diary, so every expectation covers
 * only what came since the last one, and a bare Calls() discards what the set-up caused. Step lets
 * frames pass.
 */
#include "tests/platform/engine/scene/probe.h"

namespace Platform::Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;
using LifeCycleTest = Testing::ProbeFixture;

constexpr auto Family = "{name: A, probe:, children: [{name: B, probe: }]}";

TEST_F(LifeCycleTest, CallsComeInOrderAndOnlyOnceWhereTheyShould) {
    SceneObject& a = Build(Family);
    // The whole family is created before anyone is enabled, so an enable can count on the others.
    EXPECT_EQ(Calls(), "A.create B.create A.enable B.enable");
    Step();
    EXPECT_EQ(Calls(), "A.start B.start A.frame B.frame A.late B.late");

    a.SetActive(false);
    Step();
    a.SetActive(true);
    a.Child("B").Get<Probe>().SetEnabled(false);
    Step();
    // The step taken while A was hidden adds nothing, and coming back brings an enable but no
    // second create or start.
    EXPECT_EQ(Calls(), "A.disable B.disable A.enable B.enable B.disable A.frame A.late");

    a.Destroy();
    a.Destroy();
    Step();
    // Destroying twice counts once. A still gets its last frame and goes at the end of it. B was
    // disabled before, so it gets only its destroy.
    EXPECT_EQ(Calls(), "A.frame A.late A.disable A.destroy B.destroy");
    EXPECT_EQ(Scenes().ObjectCount(), 0u);
}

/// Has work only in the late frame, so the life cycle soon passes over it in the frame.
class LateOnly final : public Component {
    void OnLateFrame() override { GetEngine().Use<Testing::Diary>().Entries.push_back(Object().Name() + ".late"); }
};

TEST_F(LifeCycleTest, PassingOverWhatHasNoFrameWorkKeepsTheOtherCallsInTheirOrder) {
    SceneObject& a = Build("{name: A, probe: }");
    auto& late = Create("L").Add<LateOnly>();
    Calls();
    Step();
    Step();
    EXPECT_EQ(Calls(), "A.start A.frame A.late L.late A.frame A.late L.late");

    // Switching off moves those behind in the list, and switching on again puts one at its end.
    a.Get<Probe>().SetEnabled(false);
    Step();
    a.Get<Probe>().SetEnabled(true);
    // A was put at the end of the list just before, and this puts L behind it again. LateOnly
    // notes no switching, so only its late calls appear.
    late.SetEnabled(false);
    late.SetEnabled(true);
    Step();
    Step();
    EXPECT_EQ(Calls(), "A.disable L.late A.enable A.frame A.late L.late A.frame A.late L.late");
}

TEST_F(LifeCycleTest, AComponentIsCreatedWhenItsObjectIsFirstActiveEvenIfItIsNotEnabled) {
    SceneObject& never = Build("{name: Never, active: false, probe: }");
    SceneObject& later = Build("{name: Later, active: false, probe: {enabled: false}}");
    never.Destroy();
    Step();
    // An object that was never active goes without a create, and so without a destroy.
    EXPECT_EQ(Calls(), "");
    later.SetActive(true);
    Step();
    EXPECT_EQ(Calls(), "Later.create");
}

TEST_F(LifeCycleTest, WhatIsMadeDuringAFrameStartsBeforeItsFirstLateFrame) {
    Build("{name: A, probe: }");
    Step();
    On("A.frame", [this] { Create("New").Add<Probe>(); });
    Calls();
    Step();
    // New is created and enabled within the call that adds it. It misses the frame call of this
    // frame but is started in time for the late one.
    EXPECT_EQ(Calls(), "A.frame New.create New.enable New.start A.late New.late");
}

TEST_F(LifeCycleTest, AnObjectThatSwitchesItselfOffWhileBeingCreatedIsNeverEnabled) {
    SceneObject& a = Build("{name: A, active: false, probe:, children: [{name: B, probe: }]}");
    // A goes off again inside its own create, so neither its enable nor the create of B follows.
    // The next switching on takes up from there and does not create A twice.
    On("A.create", [&] { a.SetActive(false); });
    a.SetActive(true);
    EXPECT_EQ(Calls(), "A.create");
    a.SetActive(true);
    EXPECT_EQ(Calls(), "B.create A.enable B.enable");
}

TEST_F(LifeCycleTest, HandlesLastUntilTheEndOfTheFrameAndThenThrow) {
    const Handle a = Build(Family);
    const Handle probe = a->Get<Probe>();
    // A has had its own destroy by now, but its probe can still be reached through the handle
    // until the frame is over.
    On("B.destroy", [&] { EXPECT_EQ(probe->Object().Name(), "A"); });
    a->Destroy();
    EXPECT_TRUE(a && a->Child("B").IsBeingDestroyed());
    Step();
    EXPECT_FALSE(a || probe);
    EXPECT_THROW(probe.Get(), std::logic_error);
}

TEST_F(LifeCycleTest, DestructionCopesWithHandlersThatDestroyMoveAndCreate) {
    SceneObject& a = Build(Family);
    SceneObject& other = Build("{name: Other, probe: }");
    const Handle adopted = Create("Adopted");
    SceneObject& survivor = Create("Survivor");
    // None of this may change a destruction under way: B still goes with A, although it asks for a
    // new parent, and nothing is called twice.
    On("A.disable", [&] {
        a.Destroy();
        a.SetActive(false);
        a.SetActive(true);
        a.Child("B").SetParent(survivor);
    });
    // What is destroyed or attached here goes in the same frame. Late and the second probe get no
    // calls, and only Survivor is left to count.
    On("A.destroy", [&] {
        other.Destroy();
        adopted->SetParent(a);
        a.CreateChild("Late").Add<Probe>();
        a.Add<Probe>();
    });
    a.Destroy();
    Step();
    EXPECT_THAT(Calls(), testing::EndsWith("A.disable B.disable A.destroy B.destroy Other.disable Other.destroy"));
    EXPECT_FALSE(adopted);
    EXPECT_EQ(survivor.ChildCount(), 0);
    EXPECT_EQ(Scenes().ObjectCount(), 1u);
}

TEST_F(LifeCycleTest, ARemovedComponentGoesAlone) {
    SceneObject& a = Build("{name: A, probe: }");
    a.Get<Probe>().RemoveFromObject();
    // The first removal waits for the end of the frame, so Get still finds the probe and the
    // second request changes nothing.
    a.Get<Probe>().RemoveFromObject();
    Step();
    EXPECT_THAT(Calls(), testing::EndsWith("A.late A.disable A.destroy"));
    EXPECT_EQ(a.Find<Probe>(), nullptr);
}

TEST_F(LifeCycleTest, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    Build(Family);
    // A step inside a frame throws. The probe notes its entry before it reacts, so A.frame is in
    // the diary, and B and the late calls follow as usual.
    On("A.frame", [this] { Step(); });
    Step();
    EXPECT_THAT(Calls(), testing::EndsWith("A.frame B.frame A.late B.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Probe on Kept/A"), HasSubstr("within a frame"))));
}

TEST_F(LifeCycleTest, FocusAndPauseComeInPairsAndNeverTwice) {
    Build("{name: A, probe: }");
    Calls();
    // The first false and the second true change nothing. The way back mirrors the way out: blur,
    // pause, resume, focus.
    for (const bool inBackground : {false, true, true, false}) GetEngine().SetInBackground(inBackground);
    EXPECT_EQ(Calls(), "A.blur A.pause A.resume A.focus");
}

} // namespace
} // namespace Platform::Engine
