/*
 * Tests systems that collect entities whose components changed and handle them on their next turn.
 * A probe is built on a context with a trigger, gathers matching entities as tests change them,
 * and on a step passes them through its filter to Execute. It keeps what the filter was asked
 * about apart from what passed, which separates the collecting from the filtering. Other tests
 * cover activation, nested lists of systems, lifetimes and allocations.
 */
#include "platform/ecs/reactive_system.h"

#include <gmock/gmock.h>

#include "platform/ecs/systems.h"
#include "tests/platform/ecs/stage_context.h"
#include "tests/support/allocations/allocation_count.h"

namespace Game::Stage {
namespace {

using namespace Platform::Ecs;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what reaches its filter and what passes the default one.
class Probe final : public ReactiveSystem<StageContext> {
public:
    using ReactiveSystem::ReactiveSystem;

    /// Runs one turn, and gives the entities that were collected for it.
    std::vector<StageEntity> Collected() {
        // Both lists are emptied before the step, so a turn that does not reach Filter or Execute
        // shows nothing instead of the previous turn's entities.
        _asked.clear();
        Passed.clear();
        Step();
        return _asked;
    }

    std::vector<StageEntity> Passed;
    std::function<void()> Action = [] {};

private:
    bool Filter(StageEntity entity) override {
        // The entity is noted before the default filter decides, so rejected entities are on
        // record too.
        _asked.push_back(entity);
        return ReactiveSystem::Filter(entity);
    }

    void Execute(Entities entities) override {
        // The entities are copied out before the action runs, so Passed is filled even when the
        // action throws.
        Passed.assign(entities.begin(), entities.end());
        Action();
    }

    std::vector<StageEntity> _asked;
};

class ReactiveSystemTest : public testing::Test {
protected:
    StageContext context;
    const StageEntity first = context.CreateEntity();
    const StageEntity second = context.CreateEntity();
    // Both probes collect from their construction on, without a call to Activate.
    Probe added{context, Added(StageMatcher::Delay())};
    Probe removed{context, Removed(StageMatcher::Delay())};
};

TEST_F(ReactiveSystemTest, CollectsEachEntityOnceWhereItWasFirstSeen) {
    second.AddDelay(1);
    first.AddDelay(1);
    // Removing and adding the component again neither duplicates the entity nor moves it behind
    // the first one.
    second.RemoveDelay();
    second.AddDelay(1);

    EXPECT_THAT(added.Collected(), ElementsAre(second, first));
    EXPECT_THAT(added.Passed, ElementsAre(second, first));
    // A step uses up what was collected, so a second turn without changes finds nothing.
    EXPECT_THAT(added.Collected(), IsEmpty());
}

TEST_F(ReactiveSystemTest, AnEqualReplacementIsRemovedAndAddedWhereTheMatcherNamesIt) {
    first.AddDelay(1);
    first.isVisible(true);
    // This turn takes away the events of the setup, leaving only those of the replacement below.
    added.Collected();
    Probe unrelated(context, Added(StageMatcher::Visible()));
    Probe incomplete(context, Added(StageMatcher::AllOf(StageMatcher::Delay(), StageMatcher::Round())));

    // An equal value still counts as a removal followed by an addition. The removed probe
    // therefore collects the entity, but its default filter rejects it, since the component is
    // there again.
    first.ReplaceDelay(1);
    // Setting a flag that is already set is no change, so the probe for Visible stays empty.
    first.isVisible(true);

    EXPECT_THAT(added.Collected(), ElementsAre(first));
    EXPECT_THAT(removed.Collected(), ElementsAre(first));
    EXPECT_THAT(removed.Passed, IsEmpty());
    EXPECT_THAT(unrelated.Collected(), IsEmpty());
    EXPECT_THAT(incomplete.Collected(), IsEmpty());
}

TEST_F(ReactiveSystemTest, LosingAnExcludedComponentIsAddedButDestructionIsNot) {
    Probe hidden(
        context,
        Added(StageMatcher::AnyOf(StageMatcher::Delay(), StageMatcher::Round()).NoneOf(StageMatcher::Visible())));
    for (const StageEntity& entity : {first, second}) {
        // Visible comes first, so neither entity matches when its Delay arrives.
        entity.isVisible(true);
        entity.AddDelay(1);
    }

    // While an entity is destroyed its Visible goes too, but that must not pass for a fresh match.
    // Only the living entity that loses Visible is collected.
    first.Destroy();
    second.isVisible(false);

    EXPECT_THAT(hidden.Collected(), ElementsAre(second));
}

TEST_F(ReactiveSystemTest, ADestroyedEntityStillReachesTheFilter) {
    context.CreateEntity().AddDelay(1);
    context.GetGroup(StageMatcher::Delay()).GetSingleEntity().Destroy();
    // Another entity is created after the destruction, and the collected handle must not turn into
    // it.
    context.CreateEntity().isVisible(true);

    ASSERT_EQ(added.Collected().size(), 1u);
    // The default filter of an added trigger rejects the dead entity, while that of a removed
    // trigger lets it through. Its index is 2 because the fixture created 0 and 1.
    EXPECT_THAT(added.Passed, IsEmpty());
    removed.Collected();
    ASSERT_EQ(removed.Passed.size(), 1u);
    EXPECT_EQ(removed.Passed.front().ToString(), "Entity_2(destroyed)");
}

TEST_F(ReactiveSystemTest, ItsOwnChangesWaitATickAndAnExceptionReplaysNothing) {
    first.AddDelay(1);
    added.Action = [&] {
        // The change is made during the turn, so it is collected for the next one. After the
        // exception only this entity is left, and the first is not handed out again.
        second.AddDelay(1);
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(added.Step(), std::runtime_error);

    added.Action = [] {};
    EXPECT_THAT(added.Collected(), ElementsAre(second));
}

TEST_F(ReactiveSystemTest, ListsRunDepthFirstAndDeactivateAllTheirMembers) {
    std::string order;
    Systems list;
    const auto addProbe = [&](Systems& to, char name) {
        // The name is captured by value because it is a parameter of the helper and the action
        // runs long after the helper returned.
        to.Add<Probe>(context, Added(StageMatcher::Delay())).Action = [&order, name] { order += name; };
    };
    addProbe(list, 'a');
    Systems& inner = list.Add<Systems>();
    addProbe(list, 'c');
    // The inner list is filled last but stands between a and c, so running it in place gives
    // "abc".
    addProbe(inner, 'b');

    first.AddDelay(1);
    // Deactivating drops what was already collected and ignores what follows, also in the inner
    // list. Neither Delay is seen after the list is activated again.
    list.Deactivate();
    second.AddDelay(1);
    list.Activate();
    list.Execute();
    EXPECT_EQ(order, "");

    first.ReplaceDelay(2);
    list.Execute();
    EXPECT_EQ(order, "abc");
}

TEST_F(ReactiveSystemTest, ASystemMayEndBeforeOrAfterItsContext) {
    auto other = std::make_unique<StageContext>();
    const Probe outliving(*other, Added(StageMatcher::Delay()));
    // This probe ends at once, so the component added below must no longer reach it.
    std::make_unique<Probe>(*other, Added(StageMatcher::Delay())).reset();

    const StageEntity entity = other->CreateEntity();
    entity.AddDelay(1);
    // The context goes first here, and the remaining probe is destroyed after it at the end of the
    // test.
    other.reset();

    EXPECT_FALSE(entity);
}

TEST_F(ReactiveSystemTest, ShortLivedEntitiesAllocateNothingOnceThePoolsAreWarm) {
    const auto tick = [&] {
        context.CreateEntity().AddDelay(1);
        for (const StageEntity& entity : context.GetEntities(StageMatcher::Delay())) entity.Destroy();
        // Deactivating empties the probes, which are never stepped here and would otherwise keep
        // collecting from run to run.
        added.Deactivate();
        added.Activate();
        removed.Deactivate();
        removed.Activate();
    };

    // The first run has to allocate, which also proves that the counter works. The second must
    // manage with the memory the first one left.
    EXPECT_GT(Testing::AllocationsOf(tick), 0u);
    EXPECT_EQ(Testing::AllocationsOf(tick), 0u);
}

} // namespace
} // namespace Game::Stage
