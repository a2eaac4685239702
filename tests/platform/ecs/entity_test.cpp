/*
 * Exercises entities, the context that owns them and the handles that refer to them. A test
 * creates entities through a context, changes their components through handles, and reads the
 * result back through the handle, the context's unique accessors, its key lookups or its groups.
 * Those views have to agree after each change, including one that was refused with an exception.
 * Creation indexes start at 0 in a fresh or reset context, and they appear in the error texts and
 * set the order in which groups list entities.
 */
#include <gmock/gmock.h>

#include "platform/ecs/ecs_error.h"
#include "tests/platform/ecs/stage_context.h"
#include "tests/platform/ecs/touch_context.h"

struct Game::Models::Rules {
    int RoundCount = 0;
};

namespace Game::Stage {
namespace {

using Models::Rules;
using Platform::Ecs::EcsError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

class EntityTest : public testing::Test {
protected:
    // Each call needs a cell that no living piece holds, because the index refuses a second entity
    // for the same key.
    StageEntity PieceAt(Cell cell) {
        const StageEntity piece = context.CreateEntity();
        piece.AddPieceIndex(cell);
        return piece;
    }

    StageContext context;
};

TEST_F(EntityTest, AddsReplacesAndRemovesData) {
    const StageEntity entity = context.CreateEntity();
    // The text names the entity by its creation index and lists its components in the parentheses,
    // which are empty here because it has none yet.
    EXPECT_THAT([&] { entity.delay(); }, ThrowsMessage<EcsError>(HasSubstr("Cannot get Delay: Entity_0()")));
    EXPECT_THROW(entity.RemoveDelay(), EcsError);

    // Replacing a component that is missing adds it, so no earlier AddDelay is needed.
    entity.ReplaceDelay(1);
    // The refused add must leave the stored value at 1, which the next check reads.
    EXPECT_THAT([&] { entity.AddDelay(2); }, ThrowsMessage<EcsError>(HasSubstr("Entity_0(Delay) already has it")));
    EXPECT_EQ(entity.delay().Value, 1);

    entity.RemoveDelay();
    EXPECT_FALSE(entity.hasDelay());
}

TEST_F(EntityTest, AComponentStaysWhereItIsAndCanBeReplacedWithItself) {
    const StageEntity entity = context.CreateEntity();
    entity.AddDestination({{1, 2}});
    // The reference is held across everything below, so it relies on the component never moving in
    // memory.
    Destination& destination = entity.destination();

    // A hundred more components of the same type make the storage grow, which would leave the
    // reference dangling if growth relocated existing elements.
    for (int i = 0; i < 100; ++i) context.CreateEntity().AddDestination({});
    destination.Path.push_back({3, 4});
    // The argument is the component's own path. The replacement must not clear or release the old
    // value before it has taken the new one, or both cells would be lost.
    entity.ReplaceDestination(destination.Path);

    EXPECT_THAT(destination.Path, ElementsAre(Cell{1, 2}, Cell{3, 4}));
}

TEST_F(EntityTest, ADeadHandleAnswersQuestionsRefusesUseAndNeverComesBack) {
    const StageEntity entity = context.CreateEntity();
    entity.AddDelay(1);
    entity.isMarkedForDispose(true);
    entity.Destroy();
    // The successor is created right after the destruction, so a handle told apart only by a
    // recycled slot would come back to life here. It gets creation index 1 although entity 0 is
    // gone.
    const StageEntity successor = context.CreateEntity();
    successor.AddDelay(2);

    EXPECT_NE(successor, entity);
    EXPECT_EQ(successor.CreationIndex(), 1);
    // A destroyed entity's handle and a default one follow the same rules: questions answer false,
    // while reading data or changing anything throws.
    for (const StageEntity& dead : {entity, StageEntity()}) {
        EXPECT_FALSE(dead);
        EXPECT_FALSE(dead.hasDelay());
        EXPECT_FALSE(dead.isMarkedForDispose());
        EXPECT_THROW(dead.delay(), EcsError);
        EXPECT_THROW(dead.AddDelay(1), EcsError);
        EXPECT_THROW(dead.ReplaceDelay(1), EcsError);
        EXPECT_THROW(dead.RemoveDelay(), EcsError);
        // The flag has two forms with different rules: without an argument it asks and answers
        // false, with one it writes and throws on a dead handle.
        EXPECT_THROW(dead.isMarkedForDispose(true), EcsError);
        EXPECT_THROW(dead.Destroy(), EcsError);
    }
}

TEST_F(EntityTest, AHandleOutlivesItsContextWithoutKeepingItsModels) {
    const auto rules = std::make_shared<Rules>();
    // The context is a temporary that ends with this statement, so the handle is already dead on
    // the next line.
    const StageEntity entity = StageContext().SetGame(rules);

    EXPECT_FALSE(entity.hasGame());
    EXPECT_THROW(entity.game(), EcsError);
    // A count of 1 means that the ended context gave up its share of the model and that the
    // surviving handle holds none.
    EXPECT_EQ(rules.use_count(), 1);
}

TEST_F(EntityTest, AModelIsSharedUntilItsComponentGoes) {
    const auto rules = std::make_shared<Rules>();
    context.SetGame(rules);
    // The component shares the model instead of copying it, so a change made through the local
    // pointer shows through the context.
    rules->RoundCount = 5;
    EXPECT_EQ(context.game().Rules->RoundCount, 5);

    context.RemoveGame();
    EXPECT_EQ(rules.use_count(), 1);
    // An empty pointer is refused as a bad argument, not as an EcsError.
    EXPECT_THROW(context.SetGame(std::shared_ptr<Rules>()), std::invalid_argument);
}

TEST_F(EntityTest, UniqueDataIsSetOnceAndRemovedWithItsWholeHolder) {
    // Without a holder, asking for the entity gives an empty handle, but asking for its data or
    // removing it throws.
    EXPECT_FALSE(context.roundEntity());
    EXPECT_THROW(context.round(), EcsError);
    EXPECT_THROW(context.RemoveRound(), EcsError);

    // The first replacement creates the holder and the second reuses it, hence one entity in the
    // count. SetRound refuses to overwrite.
    context.ReplaceRound(1);
    context.ReplaceRound(2);
    EXPECT_THROW(context.SetRound(3), EcsError);
    EXPECT_EQ(context.round().CurrentRound, 2);
    EXPECT_EQ(context.Count(), 1u);

    // The extra component does not keep the holder alive: RemoveRound destroys the whole entity,
    // and the count falls to 0.
    context.roundEntity().AddDelay(1);
    context.RemoveRound();
    EXPECT_EQ(context.Count(), 0u);
}

TEST_F(EntityTest, AUniqueFlagHasOneHolderAndASecondOneFailsOnlyTheContextsAccessors) {
    // Clearing a flag that nobody holds does nothing, and setting it twice still leaves a single
    // holder.
    context.isWaitingForFill(false);
    context.isWaitingForFill(true);
    context.isWaitingForFill(true);
    const StageEntity holder = context.fillEntity();
    EXPECT_THAT(context.GetEntities(), ElementsAre(holder));

    const StageEntity second = context.CreateEntity();
    // The entity's own setter does not check for another holder. The clash shows up when the
    // context is asked, since it then finds two.
    second.isWaitingForFill(true);
    EXPECT_THROW(context.isWaitingForFill(), EcsError);

    // Clearing the flag through the entity leaves that entity alive, whereas clearing it through
    // the context destroys the holder. Only the second entity remains.
    second.isWaitingForFill(false);
    context.isWaitingForFill(false);
    EXPECT_THAT(context.GetEntities(), ElementsAre(second));
}

TEST_F(EntityTest, AnIndexFollowsItsComponent) {
    const StageEntity piece = PieceAt({0, 1});
    piece.AddPlayer("ada");
    piece.ReplacePieceIndex({1, 0});
    // Repeating the same key must pass, as the entity's own entry does not count as taken by
    // another.
    piece.ReplacePieceIndex({1, 0});
    EXPECT_FALSE(context.GetEntityWithPieceIndex({0, 1}));
    EXPECT_EQ(context.GetEntityWithPieceIndex({1, 0}), piece);
    EXPECT_EQ(context.GetEntityWithPlayer("ada"), piece);
    EXPECT_FALSE(context.GetEntityWithPlayer("Ada"));

    // Removal frees the key at once, so the heir can take {1, 0} while the old piece still lives.
    piece.RemovePieceIndex();
    const StageEntity heir = PieceAt({1, 0});
    // Destruction must free "ada" for the heir, yet leave {1, 0} alone, because that key now
    // belongs to the heir.
    piece.Destroy();
    heir.AddPlayer("ada");
    EXPECT_EQ(context.GetEntityWithPieceIndex({1, 0}), heir);
}

TEST_F(EntityTest, ATakenKeyIsRefusedAndNothingChanges) {
    const StageEntity first = PieceAt({0, 0});
    const StageEntity second = PieceAt({2, 3});
    const StageEntity third = context.CreateEntity();
    // The key is printed as (2, 3) although Cell defines no text of its own.
    const auto refuses = ThrowsMessage<EcsError>(
        StrEq("Entity for key '(2, 3)' already exists!\nOnly one entity for a primary key is allowed."));

    EXPECT_THAT([&] { first.ReplacePieceIndex({2, 3}); }, refuses);
    EXPECT_THAT([&] { third.AddPieceIndex({2, 3}); }, refuses);

    // The refused replacement must not have released the old key or stored the new one, and the
    // third entity must not have joined the group with a half-added component.
    EXPECT_EQ(first.pieceIndex().Value, (Cell{0, 0}));
    EXPECT_EQ(context.GetEntityWithPieceIndex({0, 0}), first);
    EXPECT_EQ(context.GetEntityWithPieceIndex({2, 3}), second);
    EXPECT_THAT(context.GetEntities(StageMatcher::PieceIndex()), ElementsAre(first, second));
}

TEST_F(EntityTest, GroupsAreInOrderOfCreationHoweverTheyWereFilled) {
    // This group is requested before any entity exists and fills up as components arrive. The one
    // at the end of the test is requested once they are in place, and both must give the same
    // order.
    const auto early = context.GetGroup(StageMatcher::Delay());
    context.CreateEntity();
    const StageEntity older = context.CreateEntity();
    context.GetEntities().at(0).Destroy();
    const StageEntity reused = context.CreateEntity();
    // The younger entity gets its component first, so a group that kept the order of arrival would
    // list it first and fail.
    reused.AddDelay(1);
    older.AddDelay(1);

    EXPECT_THAT(early.GetEntities(), ElementsAre(older, reused));
    EXPECT_EQ(early.GetFirstEntity(), older);
    const auto late = StageMatcher::AnyOf(StageMatcher::Delay(), StageComponentsLookup::Round);
    EXPECT_THAT(context.GetEntities(late), ElementsAre(older, reused));
}

TEST_F(EntityTest, AGroupMayChangeWhileItIsWalked) {
    for (const int count : {3, 50}) {
        // The pieces are created with rising X, so in order of creation the X of each piece equals
        // the number visited before it.
        for (int i = 0; i < count; ++i) PieceAt({i, 0});

        int visited = 0;
        for (const StageEntity& piece : context.GetEntities(StageMatcher::PieceIndex())) {
            EXPECT_EQ(piece.pieceIndex().Value.X, visited);
            piece.Destroy();
            // The new piece goes to row 1, where it cannot clash with the pieces of row 0 still to
            // come. It matches the same matcher but must not join the walk, or the visits would
            // exceed the count.
            PieceAt({visited++, 1});
        }
        EXPECT_EQ(visited, count);

        // The reset frees the cells of row 1, which the second pass fills again, and restarts
        // creation indexes at 0.
        context.Reset();
        EXPECT_THAT(context.GetEntities(), IsEmpty());
        EXPECT_EQ(context.CreateEntity().CreationIndex(), 0);
    }
}

TEST_F(EntityTest, TheLookupNamesEveryComponentWithListenerListsLast) {
    // The span runs from Destination to the end of the table, so a component added after it
    // changes this list.
    EXPECT_THAT(std::span(StageComponentsLookup::componentTypes).subspan(StageComponentsLookup::Destination),
                ElementsAre("Game.Stage.Features.Piece.Components.Destination", "Game.Stage.Life.DisposeComponent",
                            "Game.Stage.Life.DelayComponent", "PieceLayerListenerComponent", "PieceListenerComponent",
                            "VisibleListenerComponent"));

    TouchContext touches;
    const TouchEntity touch = touches.CreateEntity();
    touch.isInput(true);
    touch.AddFingerDown(2);
    // The components are listed as FingerDown, Input although Input was set first.
    EXPECT_EQ(touch.ToString(), "Entity_0(FingerDown, Input)");
}

} // namespace
} // namespace Game::Stage
