/*
 * Checks how changes to components reach listeners that are themselves attached to entities as
 * components. Changes made to an entity are gathered until the event systems execute, which then
 * call the listeners of that entity. A test view writes down each call and can run an action in
 * the middle of a dispatch, which shows what removal, destruction and new changes do to calls
 * still pending.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/platform/ecs/stage_context.h"

namespace Game::Stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

class View final : public IPieceListener, public IPieceLayerListener, public IVisibleListener {
public:
    // The view attaches itself to the entity for all three events. It keeps a reference to the
    // call list, which therefore has to outlive it.
    View(std::string name, Calls& calls, const StageEntity& entity) : _name(std::move(name)), _calls(calls) {
        entity.AddPieceListener(*this);
        entity.AddPieceLayerListener(*this);
        entity.AddVisibleListener(*this);
    }

    void OnPiece(StageEntity, Tint tint) override { Note(tint == Tint::Red ? "red" : "blue"); }
    void OnPieceLayer(StageEntity, std::string name, int order) override { Note(fmt::format("{} {}", name, order)); }
    void OnVisible(StageEntity) override { Note("visible"); }

    // Starts as a function that does nothing, because Note calls it unconditionally and an empty
    // std::function would throw.
    std::function<void()> Action = [] {};

private:
    // The call is written down before the action runs, so it is on record whatever the action then
    // changes.
    void Note(const std::string& call) {
        _calls.push_back(_name + ": " + call);
        Action();
    }

    std::string _name;
    Calls& _calls;
};

class EventSystemTest : public testing::Test {
protected:
    Calls Dispatch() {
        events.Execute();
        // Taking the list and leaving an empty one means that each result holds the calls of one
        // dispatch only.
        return std::exchange(calls, {});
    }

    // The order of the members matters: the view needs the calls and the entity when it is built,
    // and is destroyed before them and before the context.
    StageContext context;
    StageEventSystems events{context};
    const StageEntity entity = context.CreateEntity();
    Calls calls;
    View view{"view", calls, entity};
};

TEST_F(EventSystemTest, EachEventIsHeardOnceWithItsLastValuesInOrderOfNames) {
    entity.isVisible(true);
    entity.AddPieceLayer("Back", 1);
    // Both layer changes fall into one dispatch, so "Back 1" is never heard. The changes are made
    // in the reverse of the order in which they are reported.
    entity.ReplacePieceLayer("Front", 2);
    entity.AddPiece(Tint::Red);
    // This entity has no listener, so its change produces no call.
    context.CreateEntity().AddPiece(Tint::Blue);
    EXPECT_THAT(Dispatch(), ElementsAre("view: red", "view: Front 2", "view: visible"));

    // Replacing a value with an equal one still counts as an event, while clearing the flag does
    // not.
    entity.ReplacePiece(Tint::Red);
    entity.isVisible(false);
    EXPECT_THAT(Dispatch(), ElementsAre("view: red"));

    entity.ReplacePiece(Tint::Blue);
    entity.Destroy();
    EXPECT_THAT(Dispatch(), IsEmpty());
}

TEST_F(EventSystemTest, WhatAListenerChangesAppliesFromTheNextDispatch) {
    View second("second", calls, entity);
    view.Action = [&] {
        // Both changes happen while red is being delivered. The second view still hears red, and
        // the next dispatch brings blue to it alone.
        entity.RemovePieceListener(view);
        entity.ReplacePiece(Tint::Blue);
    };

    entity.AddPiece(Tint::Red);
    EXPECT_THAT(Dispatch(), ElementsAre("view: red", "second: red"));
    EXPECT_THAT(Dispatch(), ElementsAre("second: blue"));
}

TEST_F(EventSystemTest, WhatEndsDuringADispatchIsSkipped) {
    const StageEntity other = context.CreateEntity();
    auto destroyed = std::make_unique<View>("destroyed", calls, entity);
    View pooled("pooled", calls, entity);
    View orphaned("orphaned", calls, other);
    // The first view to be called ends the other three in different ways: by deletion, by
    // StopListening and by destroying the entity listened to.
    view.Action = [&] {
        destroyed.reset();
        pooled.StopListening();
        other.Destroy();
    };
    entity.AddPiece(Tint::Red);
    other.AddPiece(Tint::Red);
    EXPECT_THAT(Dispatch(), ElementsAre("view: red"));

    // A view that has stopped listening can be attached to another entity and is heard again.
    const StageEntity next = context.CreateEntity();
    next.AddVisibleListener(pooled);
    next.isVisible(true);
    EXPECT_THAT(Dispatch(), ElementsAre("pooled: visible"));
}

} // namespace
} // namespace Game::Stage
