/*
 * Exercises pooled copies of a template: spawning, giving back, reuse, and what happens when their
 * parents, scenes or pools go away. The template is a Piece with a child Glow, both with probes,
 * so Calls shows which lifecycle calls reached them and in what order. A copy is created once, and
 * then passes through enable, spawn, despawn and disable in each life. Comparing addresses tells a
 * reused copy from a new one.
 */
#include "platform/engine/pool/object_pool.h"

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/task/waits.h"
#include "tests/platform/engine/scene/probe.h"

namespace Platform::Engine {
namespace {

using namespace std::chrono_literals;
using Testing::IsNear;
using Testing::Probe;

class ObjectPoolTest : public Testing::ProbeFixture {
protected:
    ObjectPoolTest() {
        WriteAsset("templates/Piece.yaml", "{position: [1, 2], scale: 3, probe:, children: [{name: Glow, probe: }]}");
    }

    Template Piece() { return GetEngine().Assets().GetTemplate("Piece"); }
};

TEST_F(ObjectPoolTest, ACopyComesBackWithTheTemplatesPlacement) {
    SceneObject& parent = Build("{position: [10, 0], scale: 2}");
    SceneObject& first = Spawn(Piece());
    EXPECT_EQ(Calls(), "Piece.create Glow.create Piece.enable Glow.enable Piece.spawn Glow.spawn");
    first.SetLocalScale(0);
    first.SetLocalPosition({9, 9});
    Despawn(first);
    // Giving a resting copy back again does nothing: the calls below appear once.
    Despawn(first);
    EXPECT_EQ(Calls(), "Piece.despawn Glow.despawn Piece.disable Glow.disable");

    SceneObject& second = Spawn(Piece(), &parent);
    EXPECT_EQ(&second, &first);
    // The template's own position (1, 2) is restored and placed under the parent: 10 + 2 * 1 = 12
    // and 2 * 2 = 4. The position passed for the third copy is a world position, so the parent
    // does not alter it.
    EXPECT_THAT(second.WorldPosition(), IsNear({12, 4}));
    EXPECT_THAT(second.LocalScale(), IsNear({3, 3}));

    SceneObject& third = Spawn(Piece(), &parent, Vector2{5, 5});
    EXPECT_NE(&third, &first);
    EXPECT_THAT(third.WorldPosition(), IsNear({5, 5}));
}

TEST_F(ObjectPoolTest, NothingBegunInOneLifeReachesTheNext) {
    SceneObject& piece = Spawn(Piece());
    Probe& glow = piece.Child("Glow").Get<Probe>();
    Signal<> signal;
    const auto beginWork = [&] {
        After(glow, 0s, [] { ADD_FAILURE(); });
        signal.Connect(glow, [] { ADD_FAILURE(); });
    };
    beginWork();
    // Work begun during the farewell calls themselves must be ended too, not just what was begun
    // before them.
    On("Glow.despawn", beginWork);
    On("Glow.disable", beginWork);
    // The first delayed return is still pending when the copy goes back at once, and the last is
    // asked of a resting copy. Neither may take the copy away in its next life.
    Despawn(piece, 100ms);
    Despawn(piece);
    Despawn(piece, 100ms);

    Spawn(Piece());
    signal.Emit();
    StepSeconds(1);
    EXPECT_TRUE(piece.IsActive());

    Despawn(piece, 100ms);
    StepSeconds(0.1f);
    EXPECT_FALSE(piece.IsActive());
    // The previous handler refers to locals of this test, which are gone by the time the fixture
    // is torn down.
    On("Glow.disable", [] {});
}

TEST_F(ObjectPoolTest, SpawnIsToldOnceTheCopyIsCreatedAndNeverAfterItWentBack) {
    SceneObject& hidden = Build("active: false");
    SceneObject& copy = Spawn(Piece(), &hidden);
    // Below an inactive parent even the create calls wait until the parent is switched on.
    EXPECT_EQ(Calls(), "");
    hidden.SetActive(true);
    EXPECT_EQ(Calls(), "Piece.create Glow.create Piece.enable Glow.enable Piece.spawn Glow.spawn");
    Despawn(copy);
    Calls();

    // The copy goes back in the middle of its own spawn, so Glow is never told of the spawn,
    // though it does get the despawn.
    On("Piece.spawn", [&copy] { Despawn(copy); });
    EXPECT_EQ(&Spawn(Piece()), &copy);
    EXPECT_EQ(Calls(), "Piece.enable Glow.enable Piece.spawn Piece.despawn Glow.despawn Piece.disable Glow.disable");
    On("Piece.spawn", [] {});

    hidden.SetActive(false);
    EXPECT_EQ(&Spawn(Piece(), &hidden), &copy);
    // The first copy is in use, so this is another one, given back before it was ever active. It
    // therefore receives no calls, neither now nor when the parent is switched on.
    Despawn(Spawn(Piece(), &hidden));
    EXPECT_EQ(Calls(), "");
    hidden.SetActive(true);
    EXPECT_EQ(Calls(), "Piece.enable Glow.enable Piece.spawn Glow.spawn");
    // Switching the parent off and on is not a new life, so spawn is not repeated.
    hidden.SetActive(false);
    hidden.SetActive(true);
    EXPECT_EQ(Calls(), "Piece.disable Glow.disable Piece.enable Glow.enable");
}

TEST_F(ObjectPoolTest, ACopyBelowAnotherGoesBackToo) {
    SceneObject& outer = Spawn(Piece());
    Spawn(Piece(), &outer.Child("Glow"));
    Despawn(outer);
    // Both the outer copy and the one below its Glow are back, each resting by itself: a copy left
    // attached would turn up in the next user's tree.
    EXPECT_EQ(SpawnedCount(GetEngine()), 0);
    EXPECT_EQ(ObjectPool::Shared(Piece()).RestingCount(), 2);
    EXPECT_EQ(outer.Child("Glow").ChildCount(), 0);
}

TEST_F(ObjectPoolTest, EverythingCanBeGivenBackWhileItsSceneIsBeingDestroyed) {
    LoadScene("Older", "");
    Scene& game = LoadScene("Game", "[{name: Driver, probe: }, {name: Pool, pool: {template: Piece, preload: 3}}]");
    auto& pool = game.Object("Pool").Get<ObjectPool>();
    EXPECT_EQ(pool.RestingCount(), 3);
    EXPECT_EQ(pool.Spawn().Path(), "Game/Piece");
    // This copy hangs below an object outside the scene, and the next one below an object the
    // scene is about to destroy.
    pool.Spawn(Create("Elsewhere"));
    Spawn(Piece(), &game.Object("Driver"));
    // Everything is given back while the scene that holds the pool is itself coming down. Nothing
    // may stay behind, not even an inactive copy.
    On("Driver.destroy", [this] { DespawnAll(GetEngine()); });

    Scenes().Unload("Game");
    Step(2);
    EXPECT_EQ(SpawnedCount(GetEngine()), 0);
    EXPECT_EQ(Scenes().Find<Probe>(Search::IncludeInactive), nullptr);
    EXPECT_TRUE(Spawn(Piece()).IsActiveInTree());
}

TEST_F(ObjectPoolTest, AnObjectWithNoPoolToGoToIsDestroyed) {
    auto& pool = Build("pool: Piece").Get<ObjectPool>();
    // Handles can be asked whether their object still exists, which a plain reference could not
    // once it is destroyed.
    const Handle orphan = pool.Spawn();
    const Handle stranger = Create();
    pool.Object().Destroy();
    Step();
    Despawn(*orphan);
    Despawn(*stranger);
    Step();
    EXPECT_FALSE(orphan || stranger);
}

} // namespace
} // namespace Platform::Engine
