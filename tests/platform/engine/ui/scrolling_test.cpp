/*
 * Drives a scroll view nested in a page list with simulated touches, wheel turns and direct calls
 * from code. The fixture builds the scene, and its handlers write clicks and page events to one
 * shared log in the order they come. Tests then compare that log and the content's Y position with
 * what the gesture should have done. Because both controls see the same touch, many cases check
 * which of them takes a drag and whether the button under the finger still gets its click.
 */
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/scroll_view.h"
#include "platform/engine/ui/controls/snap_list.h"
#include "ui_fixture.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;

/// Three pages; the middle one is a list, 1000 high, of one button that is 5000 high.
class ScrollingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Page 1 is in view at the start, so Middle lies on the list. The scroll range is content
        // height less list height: 5000 - 1000 = 4000.
        Pages = Add(R"(
            snap: {content: Pages, page: 1}
            children:
              - name: Pages
                rect: {}
                children:
                  - {name: Left}
                  - name: Home
                    children:
                      - template: UI/ScrollView
                        name: List
                        rect: {size: 1000}
                        children: [{name: Content, children: [{name: Row, button: {}, rect: {size: [0, 5000]}}]}]
                  - {name: Right})")
                    .Get<SnapList>();
        List = Pages->Object().FindInChildren<ScrollView>();
        Root().FindInChildren<Button>()->Clicked.Connect(Root(), [this] { Notices.push_back("click"); });
        Pages->PageChanged.Connect(Root(), [this](int page) { Notices.push_back(fmt::format("to {}", page)); });
        Pages->PageCentered.Connect(
            Root(), [this](int page, int before) { Notices.push_back(fmt::format("at {} from {}", page, before)); });
        Step();
    }

    float Scrolled() const { return List->Content().AnchoredPosition().Y; }

    // The half second of rest lets the speed die before the release, so distance alone decides the
    // outcome. User().Drag has no such rest and can end in a flick.
    void DragAndRest(Vector2 movement) {
        User().Press(Middle);
        User().MoveTo(Middle + movement, 20);
        StepSeconds(0.5f);
        User().Release();
    }

    Handle<SnapList> Pages;
    Handle<ScrollView> List;
    std::vector<std::string> Notices;
};

TEST_F(ScrollingTest, ADragScrollsAndCancelsThePressButAShakyTapClicks) {
    DragAndRest({30, 400});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 400, 25);
    EXPECT_THAT(Notices, ElementsAre());

    // This moves about 11 units, which still counts as a tap.
    User().Drag(Middle, Middle + Vector2{5, 10});
    EXPECT_THAT(Notices, ElementsAre("click"));
}

TEST_F(ScrollingTest, ADragAcrossAListStillCancelsThePress) {
    // With paging off nothing moves sideways, yet the press must not end as a click.
    Pages->SetEnabled(false);
    DragAndRest({300, 0});
    EXPECT_EQ(List->Content().AnchoredPosition(), Vector2{});
    EXPECT_THAT(Notices, ElementsAre());
}

TEST_F(ScrollingTest, AFlickFliesOnUntilATouchCatchesIt) {
    User().Drag(Middle, Middle + Vector2{0, 400});
    StepSeconds(0.3f);
    // The finger covers 400, so anything beyond that comes from the flight after release.
    EXPECT_GT(Scrolled(), 800);
    EXPECT_GT(List->Velocity().Y, 0);

    // The touch that stops the flight is used up by stopping it: the content stays exactly where
    // caught and the Row gets no click.
    User().Tap(Middle);
    const float caught = Scrolled();
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(Notices, ElementsAre());
}

TEST_F(ScrollingTest, ItGivesAtItsEndsAndSpringsBack) {
    DragAndRest({0, -400});
    // Pulling 400 past the start moves the content by less than 260, as it resists beyond its
    // ends.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-260)));
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    List->SetVelocity({0, 20000});
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 4000, 0.01);

    // At 300 the content is shorter than the 1000 high list, so no scroll range is left and it
    // must return from 4000 to 0.
    List->Content().Object().Child("Row").Get<RectTransform>().SetSize({0, 300});
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01) << "short content lies at its pivot's side";
}

TEST_F(ScrollingTest, CodeMayFillItAndScrollToTheNewRowsInOneFrame) {
    // The new row raises the limit from 4000 to 8000 - 1000 = 7000. Position 6500 survives only if
    // the limit is worked out from the new layout before the position is checked against it.
    Build("rect: {size: 3000}", &List->Content().Object());
    List->Content().SetAnchoredPosition({0, 6500});
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), 6500);
}

TEST_F(ScrollingTest, TheWheelScrollsWithinTheEnds) {
    // This turn pushes past the start and must leave nothing behind; the next two move 180 each,
    // giving 360.
    User().TurnWheel(Middle, {0, 5});
    User().TurnWheel(Middle, {0, -1});
    User().TurnWheel(Middle, {0, -1});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 360, 0.01);
    EXPECT_EQ(Pages->SelectedPage(), 1);
}

TEST_F(ScrollingTest, SwitchedOffItLeavesTheContentToCodeAndStillClips) {
    List->SetEnabled(false);
    // 4500 lies beyond the end at 4000, so a list still at work would pull it back.
    List->Content().SetAnchoredPosition({0, 4500});
    DragAndRest({0, -300});
    User().TurnWheel(Middle, {0, 1});
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), 4500);
    EXPECT_NE(NameAt({540, 1800}), "Row");
}

TEST_F(ScrollingTest, ASidewaysDragTurnsThePageIfFarOrFastEnough) {
    // 300 of a 1080 wide page is too little after a rest. The 20 upwards must not leak into the
    // list either, once the drag has gone sideways.
    DragAndRest({-300, 20});
    StepSeconds(1);
    EXPECT_THAT(Notices, ElementsAre());
    EXPECT_EQ(Scrolled(), 0);

    DragAndRest({-700, 0});
    // PageChanged comes with the release, while PageCentered waits until the page has arrived.
    EXPECT_THAT(Notices, ElementsAre("to 2"));
    StepSeconds(1);
    EXPECT_TRUE(Covers(Pages->Content().Object().Child("Right"), {0, 0, 1080, 1920}));

    // Just 200, but released in motion, so speed turns the page.
    User().Drag(Middle, Middle - Vector2{200, 0});
    StepSeconds(1);
    User().Drag(Middle, Middle + Vector2{200, 0});
    StepSeconds(1);
    EXPECT_THAT(Notices, ElementsAre("to 2", "at 2 from 1", "to 1", "at 1 from 2"));
}

TEST_F(ScrollingTest, GoingToAPageSkipsThoseBetweenAndAHiddenListJumps) {
    Pages->Object().SetActive(false);
    Pages->GoToPage(0);
    EXPECT_TRUE(Covers(Pages->Content().Object().Child("Left"), {0, 0, 1080, 1920}));

    Pages->Object().SetActive(true);
    Pages->GoToPage(2);
    // The tap lands while the pages are sliding; the move must still end on page 2, reported as
    // coming from 0 with no stop at 1.
    Step();
    User().Tap({540, 100});
    StepSeconds(1);
    EXPECT_THAT(Notices, ElementsAre("to 0", "at 0 from 1", "to 2", "at 2 from 0"));
    EXPECT_THROW(Pages->GoToPage(3), std::out_of_range);
}

} // namespace
} // namespace Platform::Engine
