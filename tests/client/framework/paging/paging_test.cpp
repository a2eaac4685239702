/*
 * Loads groups of page scenes into a container and checks how they are laid out, opened, swiped
 * and reported. Pages and the replaced animation service write into one journal, so their relative
 * order can be compared as a list. Requests come through the screen service, through events or
 * from a simulated finger, and StepSeconds lets the movement finish before anything is read.
 * Settle empties the journal, so a test must compare its result before calling Shown, which
 * settles again.
 */
#include "client/framework/event/framework_event_names.h"
#include "client/framework/paging/i_screen_change_animation_service.h"
#include "client/framework/paging/i_screen_container_mediator.h"
#include "client/framework/paging/i_screen_service.h"
#include "client/framework/paging/paging_events.h"
#include "client/framework/paging/screen_dragger_service.h"
#include "client/framework/screen/screen_mediator.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// The heights repeat the positions in the page scene that SetUp writes, so the two must be changed
// together. OnNothing lies below all of them.
constexpr Vector2 OnButton{540, 1700};
constexpr Vector2 OnList{540, 1100};
constexpr Vector2 OnSuppresser{540, 500};
constexpr Vector2 OnNothing{540, 100};

class PageMediator final : public ScreenMediator {
    // A plus marks a page that appeared and a minus one that disappeared.
    void DidAppear() override { GetEngine().Get<Journal>().push_back("+" + SceneName()); }
    void DidDisappear() override { GetEngine().Get<Journal>().push_back("-" + SceneName()); }
};

struct Curtain final : IScreenChangeAnimationService {
    // Shares the fixture's journal by reference, which puts the curtain's steps and the pages'
    // steps into one order.
    explicit Curtain(Journal& journal) : Noted(journal) {}

    void Show() override { Noted.push_back("show"); }
    void Hide() override { Noted.push_back("hide"); }
    void Play() override { Noted.push_back("play"); }

    Journal& Noted;
};

class Paging : public Testing::FrameworkFixture {
protected:
    void ProvideModules(Engine& engine) override { engine.Provide(_journal); }

    void SetUp() override {
        // The page scenes name this component, so it has to be known before they load.
        Settings.Components.Add<PageMediator>();
        Parts.Services.Replace<IScreenChangeAnimationService>(_curtain);
        WriteAsset("scenes/ScreenContainer.yaml", R"(
- name: Canvas
  canvas: {}
  components: {CanvasScaler: {}, ScreenContainerMediator: {canvas: ., screenContainer: Strip}}
  children: [{name: Strip, rect: {size: [10, 10]}}]
)");
        // Mail is written like the others but left out of the group below, which makes it usable
        // as an overlay.
        for (const std::string name : {"Shop", "Home", "Club", "Mail"}) {
            WriteAsset("scenes/" + name + ".yaml", R"(
- name: Page
  tag: )" + name + R"(
  canvas: {}
  components: {PageMediator: {screenCanvas: .}}
  children:
    - {name: Button, rect: {anchor: bottom, position: [0, 1700], size: [1080, 200]}, button: {}}
    - name: List
      rect: {anchor: bottom, position: [0, 1100], size: [1080, 600]}
      scroll: Content
      children: [{name: Content, rect: {anchor: stretch-top, size: [0, 3000]}}]
    - name: Suppresser
      rect: {anchor: bottom, position: [0, 500], size: [1080, 200]}
      components: [ScreenDragSuppresser]
      children: [{name: Area, touchArea: {}}]
)");
        }
        // Requested for its effect alone: the tests use touches and never call the dragger
        // directly.
        GetService<IScreenDraggerService>();
        // The last number in each row is the page's place in the strip. DefaultIndex 1 therefore
        // opens Home, with Shop on its left and Club on its right.
        Screens().RegisterScreenGroup(
            {.Name = "Main",
             .Screens = {{"Shop", {{"Shop"}}, 0}, {"Home", {{"Home"}}, 1}, {"Club", {{"Club"}}, 2}},
             .DefaultIndex = 1});
    }

    IScreenService& Screens() { return GetService<IScreenService>(); }
    TouchDriver Finger() {
        return {GetEngine(), [this] { Step(); }};
    }
    SceneObject& Page(const std::string& name) { return GetEngine().Scenes().GetWithTag(name); }

    Journal Settle() {
        // One second is longer than a snap, so all movement has ended when the journal is taken.
        StepSeconds(1);
        return std::exchange(_journal, {});
    }

    void LoadMainGroup() {
        Screens().LoadScreenGroup("Main");
        Settle();
    }

    /// The active screen, once it has come to rest exactly on the display.
    std::string Shown() {
        Settle();
        const std::string name = Screens().GetActiveScreen().value().Name;
        EXPECT_THAT(Page(name).WorldPosition(), Testing::IsNear({540, 960})) << name;
        return name;
    }

private:
    Journal _journal;
    // Declared after the journal because it is constructed with a reference to it.
    Curtain _curtain{_journal};
};

TEST_F(Paging, OutsideAGroupAMediatorGetsNoDataAndStaysWhereItIs) {
    GetEngine().Scenes().Load("Home");
    // The scene is loaded past the screen service, so the mediator hears of no appearance and its
    // index stays at -1.
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_EQ(Page("Home").Get<PageMediator>().GetIndex(), -1);
    EXPECT_EQ(Page("Home").Parent(), nullptr);
    EXPECT_EQ(Screens().GetContainer(), nullptr);
    EXPECT_ANY_THROW(Screens().OpenScreen("Home"));
}

TEST_F(Paging, AGroupReplacesEverySceneAndLaysItsPagesSideBySide) {
    // An unknown group must throw before the curtain is touched, since the journal below begins
    // with a single "show".
    EXPECT_THAT([this] { Screens().LoadScreenGroup("Other", true); },
                testing::ThrowsMessage<std::exception>("Other named screen group is not exist in Screen Service"));
    LoadScene("Splash", "- name: Logo");
    const auto& loaded = Watch(FrameworkEventNames::ScreenGroupLoaded);
    Screens().LoadScreenGroup("Main", true);

    EXPECT_THAT(Settle(), ElementsAre("show", "+Home", "play"));
    EXPECT_EQ(loaded.at(0).As<ScreenGroupLoadedEvent>().ScreenName, "Main");
    EXPECT_FALSE(GetEngine().Scenes().IsLoaded("Splash"));
    EXPECT_EQ(Shown(), "Home");
    // Club is one place to the right of Home, so its centre lies one page width further, at 1620.
    EXPECT_THAT(Page("Club").WorldPosition(), Testing::IsNear({540 + 1080, 960}));
}

TEST_F(Paging, ASecondGroupTakesOverWithItsOwnResolution) {
    LoadMainGroup();
    Screens().RegisterScreenGroup(
        {.Name = "Small", .Screens = {{"Home", {{"Home"}}}}, .ReferenceResolution = {540, 960}});
    Screens().LoadScreenGroup("Small");

    // Both groups have a page called Home. The old one disappears before the new one appears.
    EXPECT_THAT(Settle(), ElementsAre("-Home", "+Home"));
    EXPECT_EQ(Shown(), "Home");
    // The display is 1080 by 1920, so a reference of 540 by 960 is scaled by 2.
    EXPECT_FLOAT_EQ(Screens().GetContainer()->ScaleFactor(), 2);
    EXPECT_THAT(Page("Home").Get<RectTransform>().Size(), Testing::IsNear({540, 960}));
}

TEST_F(Paging, EventsTurnThePagesAndStopAtTheEnds) {
    LoadMainGroup();
    const auto& snapped = Watch(FrameworkEventNames::SnappedtoIndexEvent);
    Fire(FrameworkEventNames::OpenScreen, OpenScreenEvent{"Shop"});
    StepSeconds(0.25f);
    // Shop starts one page to the left, at -540. With three quarters of the 1080 covered, 270 are
    // left and X is 270.
    EXPECT_NEAR(Page("Shop").WorldPosition().X, 540 - 1080 * 0.25f, 1) << "Three quarters of the way at half time.";
    EXPECT_THAT(Settle(), ElementsAre("-Home", "+Shop"));

    Fire(FrameworkEventNames::PreviousScreenEvent);
    EXPECT_THAT(Settle(), IsEmpty());
    // Going back from the first page still snaps and reports, but no page appears or disappears.
    EXPECT_EQ(snapped.size(), 2);

    Fire(FrameworkEventNames::NextScreenEvent);
    // Five frames leave the first snap unfinished. The second event counts on from Home, so the
    // strip ends at Club and Home never reports.
    Step(5);
    Fire(FrameworkEventNames::NextScreenEvent);
    EXPECT_THAT(Settle(), ElementsAre("-Shop", "+Club")) << "The snap that was overtaken must not report.";
    EXPECT_EQ(Shown(), "Club");
}

TEST_F(Paging, AnOverlayComesAndGoesBesideThePages) {
    LoadMainGroup();
    Screens().LoadOverlayScene({"Mail"});
    // Home sends no minus, as an overlay does not replace the active page.
    EXPECT_THAT(Settle(), ElementsAre("+Mail"));
    EXPECT_TRUE(Screens().IsSceneOpen("Mail") && Screens().IsSceneOpen("Home"));
    // Having no parent shows that the overlay was not put into the strip.
    EXPECT_EQ(Page("Mail").Parent(), nullptr);

    Screens().UnloadOverlayScene("Mail");
    EXPECT_THAT(Settle(), ElementsAre("-Mail"));
    EXPECT_FALSE(Screens().IsSceneOpen("Mail") || GetEngine().Scenes().IsLoaded("Mail"));
}

TEST_F(Paging, TouchesTurnAtMostOnePage) {
    // Frames per drag: the same distance is fast in 8 frames and slow in 40.
    constexpr int Swipe = 8;
    constexpr int SlowDrag = 40;
    struct Case {
        const char* What;
        Vector2 From;
        Vector2 Movement;
        int Frames;
        const char* Expected;
    };
    LoadMainGroup();
    // Speed and distance each suffice: 150 in 8 frames turns a page, while 300 in 40 frames
    // springs back and 400 does not. Moving left leads to the next page. On the list the slant
    // matters: 300 by 20 turns the page, 300 by 280 is left to the list.
    for (const Case& test : {
             Case{"a short drag", OnNothing, {-300, 0}, SlowDrag, "Home"},
             Case{"a drag of over a quarter", OnNothing, {-400, 0}, SlowDrag, "Club"},
             Case{"a short swipe", OnNothing, {150, 0}, Swipe, "Shop"},
             Case{"a swipe that is also a long drag", OnNothing, {-500, 0}, Swipe, "Club"},
             Case{"a level swipe on a list", OnList, {300, 20}, Swipe, "Shop"},
             Case{"a slanted swipe on a list", OnList, {300, 280}, Swipe, "Home"},
             Case{"a swipe on a suppresser", OnSuppresser, {-500, 0}, Swipe, "Home"},
         }) {
        // Home has a neighbour on both sides, so a turn in either direction is visible.
        Screens().OpenScreen("Home");
        Settle();
        Finger().Drag(test.From, test.From + test.Movement, test.Frames);
        EXPECT_EQ(Shown(), test.Expected) << test.What;
    }

    // Repeated from Shop because Club is the last page: from Home a double turn would end there
    // just like a single one, while from Shop it would give Club instead of Home.
    Screens().OpenScreen("Shop");
    Settle();
    Finger().Drag(OnNothing, OnNothing + Vector2{-500, 0}, Swipe);
    EXPECT_EQ(Shown(), "Home") << "The drag and the swipe must not each turn a page.";
}

TEST_F(Paging, ADragStopsAtTheLastPageAndIsNoClick) {
    LoadMainGroup();
    Screens().OpenScreen("Club");
    Settle();
    int clicks = 0;
    Page("Club").Child("Button").Get<Button>().Clicked.Connect(Events(), [&clicks] { ++clicks; });

    TouchDriver finger = Finger();
    finger.Press(OnButton);
    // The finger ends at x 340, still on the button, which is 1080 wide. Only the drag can
    // therefore be the reason that no click follows.
    finger.MoveTo(OnButton - Vector2{200, 0}, 30);
    // Checked with the finger still down: the last page must not follow it even for a moment.
    EXPECT_FLOAT_EQ(Page("Club").WorldPosition().X, 540);
    finger.Release();
    EXPECT_EQ(clicks, 0);

    // Proves that the button is connected and that the drag did not leave it disabled.
    finger.Tap(OnButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Com::Orbelin::Framework
