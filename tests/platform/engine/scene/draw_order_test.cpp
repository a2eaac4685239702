// The renderer draws from a list that is kept as the tree changes. Each case changes the tree and checks what a frame
// draws, both against the expected names and against a plain walk down the tree, as a frame once made it.
#include <functional>
#include <map>

#include "platform/engine/render/drawable.h"
#include "platform/engine/scene/scene_object.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

/// Notes its name when it is drawn.
class Mark final : public Drawable {
public:
    Mark(std::string name, std::string& drawn) : _name(std::move(name)), _drawn(drawn) {}

    const std::string& Name() const { return _name; }
    void Draw(DrawList&) override { _drawn += (_drawn.empty() ? "" : " ") + _name; }

private:
    std::string _name;
    // Belongs to the fixture and is shared by all its marks, so the names stand in the order of
    // the Draw calls.
    std::string& _drawn;
};

/// A: a1 a2, with B: b (and its C: c) and the hidden D: d. E: e, with F: f. In a later scene, P: p.
class DrawOrderTest : public Testing::EngineFixture {
public:
    // Gtest makes a new fixture for each test, so every change starts from this same tree. Object
    // finds only what Named has noted, which is why B is named before C is made below it.
    DrawOrderTest() {
        SceneObject& a = Named("A", Scenes().CreateScene("Main").CreateObject("A"));
        AddMark(a, "a1");
        AddMark(a, "a2");
        AddMark(Named("B", a.CreateChild("B")), "b");
        AddMark(Named("C", Object("B").CreateChild("C")), "c");
        SceneObject& d = Named("D", a.CreateChild("D"));
        // Switched off before its mark is added, so d joins an object that is already hidden.
        d.SetActive(false);
        AddMark(d, "d");
        AddMark(Named("E", Scenes().CreateObject("E")), "e");
        AddMark(Named("F", Object("E").CreateChild("F")), "f");
        AddMark(Named("P", Scenes().CreateScene("Other").CreateObject("P")), "p");
    }

    SceneObject& Object(const std::string& name) { return *_objects.at(name); }
    Mark& AddMark(SceneObject& object, std::string name) { return object.Add<Mark>(std::move(name), _drawn); }
    SceneTree& Scenes() { return GetEngine().Scenes(); }

    /// What a frame draws.
    std::string Drawn() {
        // The marks only ever append, so the text is emptied first and the result holds one
        // drawing, however often this is called.
        _drawn.clear();
        Draw();
        return _drawn;
    }

    /// What the walk from the tops of the scenes meets.
    std::string Walked() {
        std::string walked;
        // A std::function, since the lambda has to call itself by name.
        const std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
            // A hidden object ends the walk for its whole branch, so its children are never looked
            // at.
            if (!object.IsActiveInTree()) return;
            for (int index = 0; index < object.ComponentCount(); ++index) {
                const auto* mark = dynamic_cast<const Mark*>(&object.ComponentAt(index));
                // An object can be shown while one of its marks is disabled, so the mark is asked
                // as well.
                if (mark && mark->IsRunning()) walked += (walked.empty() ? "" : " ") + mark->Name();
            }
            // Children come after all marks of the object itself, which gives a1 a2 before b, and
            // b before c.
            for (int index = 0; index < object.ChildCount(); ++index) walk(object.Child(index));
        };
        Scenes().ForEachRoot(walk);
        return walked;
    }

private:
    // Notes the object under its name and hands it back, so that making, naming and marking fit in
    // one expression.
    SceneObject& Named(const std::string& name, SceneObject& object) { return *(_objects[name] = &object); }

    std::string _drawn;
    // Plain pointers that are not cleared when an object goes, so a name must not be looked up
    // once its object has been destroyed and the frame has passed.
    std::map<std::string, SceneObject*> _objects;
};

struct Change {
    const char* Name;
    // Gets the fixture as an argument because the table is built before any fixture exists. The
    // functions stand outside the class, so what they use of it has to be public.
    std::function<void(DrawOrderTest&)> Make;
    // Expected of the walk and of the drawn frame alike.
    const char* Drawn;
};

// Gtest finds this by the type of its argument and prints the name for a parameter.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

const Change Changes[] = {
    {"Nothing", [](DrawOrderTest&) {}, "a1 a2 b c e f p"},
    {"ShowingAHiddenObject", [](DrawOrderTest& test) { test.Object("D").SetActive(true); }, "a1 a2 b c d e f p"},
    {"HidingAParent", [](DrawOrderTest& test) { test.Object("B").SetActive(false); }, "a1 a2 e f p"},
    {"HidingAndShowingATop",
     [](DrawOrderTest& test) {
         // Off and on again with no frame between must leave each mark in the list once and in its
         // old place. D stays out, being switched off itself.
         test.Object("A").SetActive(false);
         test.Object("A").SetActive(true);
     },
     "a1 a2 b c e f p"},
    {"ShowingBelowAHiddenParent",
     [](DrawOrderTest& test) {
         // D is on by itself but still below a hidden A, so nothing of that branch may appear.
         test.Object("A").SetActive(false);
         test.Object("D").SetActive(true);
     },
     "e f p"},
    {"ReparentingToALaterObject", [](DrawOrderTest& test) { test.Object("C").SetParent(test.Object("E")); },
     "a1 a2 b e f c p"},
    {"ReparentingToAnEarlierObject", [](DrawOrderTest& test) { test.Object("F").SetParent(test.Object("B")); },
     "a1 a2 b c f e p"},
    {"ReparentingUnderAHiddenObject", [](DrawOrderTest& test) { test.Object("E").SetParent(test.Object("D")); },
     "a1 a2 b c p"},
    {"ReparentingAHiddenObjectIntoView",
     [](DrawOrderTest& test) {
         // Moved while hidden and shown afterwards, so d has to find its place from the new
         // parent, behind f, and not from where it was made.
         test.Object("D").SetParent(test.Object("F"));
         test.Object("D").SetActive(true);
     },
     "a1 a2 b c e f d p"},
    {"MovingToALaterScene",
     [](DrawOrderTest& test) { test.Object("A").MoveToScene(*test.Scenes().FindScene("Other")); }, "e f p a1 a2 b c"},
    {"KeepingAcrossScenes", [](DrawOrderTest& test) { test.Object("P").KeepAcrossScenes(); }, "p a1 a2 b c e f"},
    {"MovingToTheFirstPlace", [](DrawOrderTest& test) { test.Object("E").SetAsFirstSibling(); }, "e f a1 a2 b c p"},
    {"MovingAmongSiblings",
     [](DrawOrderTest& test) {
         // With D shown, the children of A are B and D. Moving B to the end takes C along: d b c.
         test.Object("D").SetActive(true);
         test.Object("B").SetAsLastSibling();
     },
     "a1 a2 d b c e f p"},
    {"AddingToAShownObject", [](DrawOrderTest& test) { test.AddMark(test.Object("B"), "b2"); }, "a1 a2 b b2 c e f p"},
    {"AddingToAHiddenObject",
     [](DrawOrderTest& test) {
         // Added while nothing of D is drawn, and due to show up behind d as soon as D is.
         test.AddMark(test.Object("D"), "d2");
         test.Object("D").SetActive(true);
     },
     "a1 a2 b c d d2 e f p"},
    {"AddingAChild", [](DrawOrderTest& test) { test.AddMark(test.Object("C").CreateChild("G"), "g"); },
     "a1 a2 b c g e f p"},
    {"DisablingOne", [](DrawOrderTest& test) { test.Object("A").Get<Mark>().SetEnabled(false); }, "a2 b c e f p"},
    {"RemovingOne",
     [](DrawOrderTest& test) {
         // Get gives the first mark, a1. The step lets the removal finish before a3 is added,
         // which then comes behind a2.
         test.Object("A").Get<Mark>().RemoveFromObject();
         test.Step();
         test.AddMark(test.Object("A"), "a3");
     },
     "a2 a3 b c e f p"},
    {"DestroyingAParent",
     [](DrawOrderTest& test) {
         test.Object("B").Destroy();
         test.Step();
     },
     "a1 a2 e f p"},
    {"UnloadingAScene",
     [](DrawOrderTest& test) {
         // Two frames let the unload run to its end before the drawing is compared.
         test.Scenes().Unload("Other");
         test.Step(2);
     },
     "a1 a2 b c e f"},
};

// The parameter is joined on here, since Change already names DrawOrderTest.
class DrawOrderUpkeep : public DrawOrderTest, public testing::WithParamInterface<Change> {};

TEST_P(DrawOrderUpkeep, DrawsWhatTheTreeShowsInTreeOrder) {
    GetParam().Make(*this);
    // The walk is compared first, so a wrong expectation is told apart from a wrong list.
    EXPECT_EQ(Walked(), GetParam().Drawn);
    // Drawn straight after the change, with no step between, so the list may not wait for the next
    // frame to be put right. The second drawing shows that a frame leaves it so.
    EXPECT_EQ(Drawn(), GetParam().Drawn);
    Step();
    EXPECT_EQ(Drawn(), GetParam().Drawn);
}

// The name becomes part of the test's name, so each row needs one of its own, without spaces.
INSTANTIATE_TEST_SUITE_P(Each, DrawOrderUpkeep, testing::ValuesIn(Changes),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Platform::Engine
