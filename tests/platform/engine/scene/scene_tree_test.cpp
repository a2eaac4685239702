/*
 * Checks how scenes are loaded and unloaded through tasks that finish in a later frame. Scene
 * files are written as assets, steps let the tasks go on, and the probes' diary shows where a
 * callback falls among the calls to the objects.
 */
#include "platform/engine/task/waits.h"
#include "tests/platform/engine/scene/probe.h"

namespace Platform::Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneTreeTest = Testing::ProbeFixture;

TEST_F(SceneTreeTest, ALoadFinishesInTheNextFrameAfterEveryCreateAndEveryEnable) {
    WriteAsset("scenes/Home.yaml", "[{name: A, probe: }, {name: B, probe: }]");
    std::string beforeCallback;
    // Takes the entries at the moment the load completes, so a create or enable that came later
    // would be missing from them.
    Scenes().Load("Home").Then(Scenes(), [&] { beforeCallback = Calls(); });
    EXPECT_FALSE(Scenes().IsLoaded("Home"));
    Step();
    EXPECT_EQ(beforeCallback, "A.create B.create A.enable B.enable");
    EXPECT_TRUE(Scenes().IsLoaded("Home"));
}

TEST_F(SceneTreeTest, AnUnloadCountsAtOnceEndsTheScenesWorkAndCompletesWhenItIsGone) {
    const Handle a = LoadScene("Home", "- name: A").Object("A");
    // Tied to A, so it has to end with the scene and never run.
    After(*a, 30ms, [] { ADD_FAILURE(); });
    const Task unload = Scenes().Unload("Home");
    unload.Then(Scenes(), [&] { EXPECT_FALSE(a); });
    // Asking again while the scene is on its way out gives a task that completes too.
    const Task again = Scenes().Unload("Home");
    EXPECT_FALSE(Scenes().IsLoaded("Home") || unload.IsCompleted() || again.IsCompleted());

    // Loaded again under the same name before the old one is gone. One scene with one object must
    // remain, the new one.
    Scenes().Load("Home");
    Step(5);
    EXPECT_TRUE(unload.IsCompleted() && again.IsCompleted());
    EXPECT_EQ(Scenes().Loaded().size(), 1u);
    EXPECT_EQ(Scenes().ObjectCount(), 1u);
}

TEST_F(SceneTreeTest, AnUnloadCatchesALoadThatWasStillUnderWay) {
    WriteAsset("scenes/Popup.yaml", "- name: A");
    Scenes().Load("Popup");
    Scenes().Unload("Popup");
    Step(2);
    EXPECT_EQ(Scenes().ObjectCount(), 0u);
}

TEST_F(SceneTreeTest, ASingleLoadReplacesEverythingButTheKeptObjects) {
    LoadScene("First", "[{name: Old, probe: }, {name: Main}]").Object("Main").KeepAcrossScenes();
    LoadScene("Second", "");
    // A second scene loaded beside the first does not change where new objects go.
    EXPECT_EQ(Create("Loose").Path(), "First/Loose");

    WriteAsset("scenes/Third.yaml", "- {name: New, probe: }");
    Scenes().Load("Third", LoadMode::Single).Then(Scenes(), [this] {
        // Written to the probes' diary, so that the callback has its place among their calls.
        GetEngine().Use<Testing::Diary>().Entries.emplace_back("loaded");
    });
    Calls();
    Step();
    // Old has a last frame before it goes, and New is made only after that. New misses the frame
    // call but is started before its first late one.
    EXPECT_EQ(Calls(), "Old.frame Old.disable Old.destroy New.create New.enable loaded New.start New.late");
    EXPECT_THAT(Scenes().Loaded(), ElementsAre(Scenes().FindScene("Third")));
    EXPECT_NE(Scenes().Kept().FindObject("Main"), nullptr);
}

TEST_F(SceneTreeTest, ABrokenSceneFailsItsLoadAndLeavesTheOthers) {
    LoadScene("Good", "- name: A");
    // A missing file fails in the call itself, whereas the bad content below only fails in a later
    // frame and is logged.
    EXPECT_THROW(Scenes().Load("Missing"), std::system_error);

    WriteAsset("scenes/Bad.yaml", "[{name: A, probe: }, {name: B, probe: {colour: red}}]");
    const Task load = Scenes().Load("Bad", LoadMode::Single);
    Step(2);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Bad.yaml: [1].probe.colour")));
    EXPECT_THAT(Scenes().Loaded(), ElementsAre(Scenes().FindScene("Good")));
    // The first object of Bad is valid, yet it gets no create either. Good stays despite the
    // single load, so the old scenes go only once the new one can be built.
    EXPECT_EQ(Calls(), "");
}

} // namespace
} // namespace Platform::Engine
