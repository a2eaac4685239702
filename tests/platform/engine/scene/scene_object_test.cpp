/*
 * Checks where scene objects stand, how they move between parents and scenes, and which of them a
 * search finds. Trees are built from short descriptions, and the expected places come from
 * scaling, then turning, then shifting by the parent. The probes' diary shows whether a move
 * caused any calls.
 */
#include "tests/platform/engine/scene/probe.h"

namespace Platform::Engine {
namespace {

using Testing::IsNear;
using Testing::Probe;
using SceneObjectTest = Testing::ProbeFixture;

TEST_F(SceneObjectTest, PlacementComposesThroughHiddenParents) {
    SceneObject& child =
        Build(
            "{active: false, position: [10, 0], rotation: 90, scale: [2, 3], children: [{name: C, position: [1, 1]}]}")
            .Child("C");
    // (1, 1) scaled by (2, 3) is (2, 3), turned by 90 degrees (-3, 2), and shifted by (10, 0) it
    // is (7, 2).
    EXPECT_THAT(child.WorldPosition(), IsNear({7, 2}));
    // The way back: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), and divided by the scale
    // (2, 0).
    child.SetWorldPosition({10, 4});
    EXPECT_THAT(child.LocalPosition(), IsNear({2, 0}));

    // A scale of 0 cannot be undone, so the child keeps its local position.
    child.Parent()->SetLocalScale(0);
    child.SetWorldPosition({1, 1});
    EXPECT_THAT(child.LocalPosition(), IsNear({2, 0}));
}

TEST_F(SceneObjectTest, ReparentingAcrossScenesKeepsTheWorldPlacementAndMakesNoCalls) {
    SceneObject& mover = Build("{name: M, position: [3, 4], rotation: 10, probe: }");
    SceneObject& parent = LoadScene("Other", "- {name: P, position: [1, 1], rotation: 90, scale: 2}").Object("P");
    Calls();

    mover.SetParent(parent);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(mover.Path(), "Other/P/M");
    EXPECT_THAT(mover.WorldPosition(), IsNear({3, 4}));
    EXPECT_THAT(mover.WorldScale(), IsNear({1, 1}));
    EXPECT_FLOAT_EQ(mover.WorldRotation(), 10);
    // The parent would end up below its own child.
    EXPECT_THROW(parent.SetParent(mover), std::logic_error);

    parent.SetActive(false);
    // The local place now counts as the world place: (3, 4) less (1, 1) is (2, 3), turned back (3,
    // -2), halved (1.5, -1). Leaving the hidden parent brings the enable.
    mover.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(Calls(), "M.disable M.enable");
    EXPECT_EQ(mover.Parent(), nullptr);
    EXPECT_THAT(mover.WorldPosition(), IsNear({1.5f, -1}));
}

TEST_F(SceneObjectTest, SiblingIndexIsClamped) {
    SceneObject& row = Build("children: [{name: A}, {name: B}, {name: C}]");
    // 99 becomes the last place and gives B C A, then -1 becomes the first and gives C B A.
    row.Child("A").SetSiblingIndex(99);
    row.Child("C").SetSiblingIndex(-1);
    EXPECT_EQ(row.Child(0).Name() + row.Child(1).Name() + row.Child(2).Name(), "CBA");
    EXPECT_EQ(row.Child("A").SiblingIndex(), 2);
}

TEST_F(SceneObjectTest, SearchesPassOverWhatIsSwitchedOffUnlessAsked) {
    SceneObject& root = Build(R"(children:
      - {name: Off, active: false, children: [{name: Hidden, tag: T, probe: }]}
      - {name: On, tag: T, probe:, children: [{name: Leaf}]})");
    Probe* shown = &root.Child("On").Get<Probe>();
    // A path leads to a switched-off object, where the searches below pass over it.
    Probe* hidden = &root.Child("Off/Hidden").Get<Probe>();

    EXPECT_EQ(Scenes().Find<Probe>(), shown);
    EXPECT_THAT(root.FindAllInChildren<Probe>(Search::IncludeInactive), testing::ElementsAre(hidden, shown));
    EXPECT_EQ(root.Child("On/Leaf").FindInParents<Probe>(), shown);
    EXPECT_EQ(Scenes().GetWithTag("T").Name(), "On");

    // Counts for searches at once, without a step. The other probe, which also has the tag, is
    // switched off, so nothing is left to find.
    root.Child("On").Destroy();
    EXPECT_THROW(Scenes().GetWithTag("T"), std::out_of_range);
    EXPECT_THROW(root.Get<Probe>(), std::out_of_range);
    EXPECT_THROW(root.Child("On/None"), std::out_of_range);
}

} // namespace
} // namespace Platform::Engine
