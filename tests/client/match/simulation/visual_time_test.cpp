/*
 * Advances the match by chosen amounts of time to pin down when delays end, delayed events fire
 * and marked entities go away. SetUp opens an online match and lets it settle, so each test adds
 * its own entities to a quiet board. A ViewProbe stands in for a real view and records the delay
 * handed to each disposal, which lets the tests count disposals or make one fail.
 */
#include "client/match/delayed_events/delayed_events.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;

class ViewProbe final : public Component, public IViewController {
public:
    std::vector<float> Disposals;
    bool Throws = false;

private:
    void Dispose(float delay) override {
        // The delay is recorded before the throw, so a failing disposal still shows up in the
        // list.
        Disposals.push_back(delay);
        if (Throws) throw std::runtime_error("Broken view");
    }

    void InitializeView(Contexts&, GameEntity) override {}
    void Disappear() override {}
    SceneObject& GetSceneObject() const override { return Object(); }
    GameEntity GetEntity() const override { return {}; }
};

class VisualTime : public Testing::MatchFixture {
protected:
    void SetUp() override {
        OpenMatch({.IsOnline = true});
        Settle();
    }

    // The mark is set before the caller can add a delay. That works because no step runs in
    // between, so callers must add the delay before stepping.
    GameEntity MarkedEntityShownBy(ViewProbe& view) {
        const GameEntity entity = Board().CreateEntity();
        entity.AddView(view);
        entity.isMarkedForDispose(true);
        return entity;
    }
};

TEST_F(VisualTime, ARemainingTimeRunsFromTheStepInWhichTheDelayEndsAndStopsAtZero) {
    const GameEntity entity = Board().CreateEntity();
    entity.AddDelay(0.05f);
    entity.AddRemainingTime(0.1f);

    // This leaves 0.01 of the delay, so the remaining time has not moved yet.
    GetEngine().Step(0.04f);
    EXPECT_EQ(entity.remainingTime().Value, 0.1f);
    // The delay ends within this step, and the whole step counts against the remaining time: 0.1 -
    // 0.04 = 0.06, with nothing held back for the last 0.01 of the delay.
    GetEngine().Step(0.04f);
    EXPECT_FALSE(entity.hasDelay());
    EXPECT_NEAR(entity.remainingTime().Value, 0.06f, 1e-6f);
    StepSeconds(1);
    EXPECT_EQ(entity.remainingTime().Value, 0);
}

TEST_F(VisualTime, TheTimeScaleSlowsDelaysButNotTheGamesTime) {
    const float start = Board().gameTime().Value;
    const GameEntity entity = Board().CreateEntity();
    entity.AddDelay(1);
    GetEngine().Time().SetScale(0.8f);
    StepSeconds(1);

    // One second at scale 0.8 takes 0.8 off the delay of 1 and leaves 0.2, while the game's time
    // moves on by the full second.
    EXPECT_NEAR(entity.delay().Value, 0.2f, 1e-3f);
    EXPECT_NEAR(Board().gameTime().Value - start, 1, 1e-3f);
}

TEST_F(VisualTime, DelayedEventsFireOnceInOrderUnlessAListenerDestroysThem) {
    const auto queue = [this](int number, float delay) {
        return CreateDelayedEvent(Board(), "Probe", GenericEvent<int>{number}, delay);
    };
    const GameEntity late = queue(1, 0.5f);
    queue(2, 0);
    const GameEntity doomed = queue(3, 0);
    queue(4, 0);

    std::vector<int> heard;
    Events().Subscribe("Probe", [&](const GenericEvent<int>& event) {
        heard.push_back(event.Data);
        // Event 2 is heard first and destroys event 3 before its turn comes. The check keeps the
        // later calls from destroying it again.
        if (doomed) doomed.Destroy();
    });
    Step();
    EXPECT_THAT(heard, ElementsAre(2, 4));
    StepSeconds(1);
    // Event 1 was queued first but has the longest delay, so it comes last, and the others do not
    // repeat.
    EXPECT_THAT(heard, ElementsAre(2, 4, 1));
    EXPECT_FALSE(late);
}

TEST_F(VisualTime, AMarkedEntityWaitsForItsDelayAndSendsItsViewAwayOnce) {
    auto& slowView = Create().Add<ViewProbe>();
    const GameEntity slow = MarkedEntityShownBy(slowView);
    slow.AddDelay(0.3f);
    slow.AddViewDisposeDelay(0.5f);
    // Its mark and the end of its delay come in one step.
    auto& quickView = Create().Add<ViewProbe>();
    MarkedEntityShownBy(quickView).AddDelay(0);

    StepSeconds(0.25f);
    EXPECT_TRUE(slow);
    StepSeconds(0.1f);
    EXPECT_FALSE(slow);
    // The view receives the entity's view dispose delay of 0.5, not the 0.3 that the entity itself
    // waited. The quick entity has no such delay, so its view gets 0.
    EXPECT_THAT(slowView.Disposals, ElementsAre(0.5f));
    EXPECT_THAT(quickView.Disposals, ElementsAre(0));
}

TEST_F(VisualTime, AnEntityIsDestroyedEvenIfItsViewThrowsOrIsGone) {
    auto& vanishing = Create().Add<ViewProbe>();
    const GameEntity orphan = MarkedEntityShownBy(vanishing);
    orphan.AddDelay(0.1f);
    // The view's object goes while the entity still has its delay of 0.1 to wait.
    vanishing.Object().Destroy();
    auto& broken = Create().Add<ViewProbe>();
    broken.Throws = true;
    const GameEntity entity = MarkedEntityShownBy(broken);
    StepSeconds(0.2f);

    EXPECT_FALSE(entity || orphan);
    // The one error belongs to the throwing view; a view that is already gone adds none.
    EXPECT_EQ(TakeErrors().size(), 1);
}

} // namespace
} // namespace Game::Gameplay
