/*
 * Sends requests to the screen service and checks the order in which scenes appear and go. The
 * fixture writes small scenes to disk, registers screens and popups made of them, and shares one
 * journal with the engine. Mediators in those scenes write to it when they appear or disappear,
 * and a subscription adds "= Name" once a screen has loaded. A test makes its requests, lets time
 * pass with Settle, and compares the entries that Settle hands over.
 */
#include "client/framework/event/framework_event_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/framework/screen/screen_events.h"
#include "client/framework/screen/screen_mediator.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "platform/engine/device/device.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct Greeting {
    std::string Text;
};

/// A parameter that its mediator runs while it appears.
struct Deed {
    std::function<void()> Do;
};

class WitnessMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override {
        const auto* greeting = param.Find<Greeting>();
        Note(greeting ? "appears with " + greeting->Text : "appears");
        // The note is written first, so a deed that throws still leaves its "appears" entry, but
        // the base class is then not reached.
        if (const auto* deed = param.Find<Deed>()) deed->Do();
        SingleSceneMediator::WillAppear(data, param);
    }
    void WillDisappear(bool willDestroy) override { Note(willDestroy ? "goes" : "stays"); }
    // Scenes create this mediator by its component name, so it has no link to the fixture and gets
    // the journal from the engine.
    void Note(const std::string& what) { GetEngine().Get<Journal>().push_back(SceneName() + " " + what); }
};

class SingleScreen : public Testing::FrameworkFixture {
protected:
    void ProvideModules(Engine& engine) override { engine.Provide(_journal); }

    void SetUp() override {
        // The scene files below name this component, so it has to be known before one of them is
        // loaded.
        Settings.Components.Add<WitnessMediator>();
        for (const std::string name : {"Home", "Board", "Hud", "Offer", "Notice"}) {
            WriteAsset("scenes/" + name + ".yaml", R"(
- {name: Mediator, components: {WitnessMediator: {screenCanvas: Canvas}}}
- {name: Canvas, active: false, canvas: {}}
)");
        }
        // A scene without a mediator, which the service has to load and report without failing.
        WriteAsset("scenes/Bare.yaml", "- name: Nothing");
        Screens().RegisterScreen({"Home", {{"Home"}}});
        // Game and Replay share Board, so a switch between them shows what happens to a scene that
        // both need.
        Screens().RegisterScreen({"Game", {{"Board"}, {"Hud"}}});
        Screens().RegisterScreen({"Replay", {{"Board"}, {"Bare"}}});
        Screens().RegisterPopup({"Offer", {{"Offer"}}});
        Screens().RegisterPopup({"Notice", {{"Notice"}}});
        Events().Subscribe(FrameworkEventNames::ScreenLoaded,
                           [this](const ScreenLoadedEvent& event) { _journal.push_back("= " + event.ScreenName); });
    }

    ISingleScreenService& Screens() { return GetService<ISingleScreenService>(); }

    // Leaves the journal empty, so the next expectation sees only what happened since.
    Journal Take() { return std::exchange(_journal, {}); }
    Journal Settle() {
        StepSeconds(0.5f);
        return Take();
    }

    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const Scene* scene : GetEngine().Scenes().Loaded()) names.push_back(scene->Name());
        return names;
    }

    // The entries of both openings are dropped by Settle, so tests start with an empty journal.
    void ShowHomeWithOffer() {
        Screens().OpenScreen("Home");
        Screens().OpenPopup("Offer");
        Settle();
    }

private:
    Journal _journal;
};

TEST_F(SingleScreen, LoadsWhatIsMissingKeepsWhatIsSharedAndUnloadsTheRest) {
    LoadScene("Splash", "- name: Logo");
    // Parameters are keyed by scene name: only Hud receives the greeting, and Board appears
    // without one.
    Screens().OpenScreen("Game", {{"Hud", Greeting{"hello"}}});
    EXPECT_FALSE(Screens().GetPreviousScreen());
    EXPECT_THAT(Settle(), ElementsAre("Board appears", "Hud appears with hello", "= Game"));
    // Splash was loaded without the service, yet opening a screen unloads it too.
    EXPECT_THAT(Loaded(), ElementsAre("Board", "Hud"));
    EXPECT_TRUE(GetEngine().GetDevice().KeepsScreenAwake);

    // The handle refers to this one scene instance, so it tells a kept scene from one that was
    // unloaded and loaded again under the same name.
    const Handle<Scene> board = GetEngine().Scenes().FindScene("Board");
    Screens().OpenScreen("Replay");
    // Board stays loaded but is still told to disappear, with willDestroy false, and then to
    // appear again for the new screen. Both disappearances come before the first appearance.
    EXPECT_THAT(Settle(), ElementsAre("Board stays", "Hud goes", "Board appears", "= Replay"));
    EXPECT_THAT(Loaded(), ElementsAre("Board", "Bare"));
    EXPECT_EQ(Screens().GetPreviousScreen().value().Name, "Game");
    EXPECT_EQ(CountLogged("Bare scene has no mediator!"), 1);

    // Opening the active screen again is not skipped: its mediators go through the whole cycle,
    // while the scenes stay loaded.
    Screens().OpenScreen("Replay");
    EXPECT_THAT(Settle(), ElementsAre("Board stays", "Board appears", "= Replay"));
    EXPECT_TRUE(board.IsAlive());
}

TEST_F(SingleScreen, NoFrameEndsBetweenTheOldScreenAndTheNew) {
    Screens().OpenScreen("Home");
    Settle();
    Screens().OpenScreen("Game");
    // Stepping one frame at a time catches a gap that Settle would hide. The check after the loop
    // proves that the switch was completed within these five frames, so the loop did cover it.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        EXPECT_NE(GetEngine().Scenes().Find<Canvas>(), nullptr) << "Frame " << frame << " would be blank.";
    }
    EXPECT_THAT(Loaded(), ElementsAre("Board", "Hud"));
}

TEST_F(SingleScreen, RequestsWaitTheirTurnPopupsFirst) {
    // The deed asks for Home again while Home is still appearing. That second request carries no
    // deed, so it does not repeat itself.
    Screens().OpenScreen("Home", {{"Home", Deed{[this] { Screens().OpenScreen("Home"); }}}});
    Screens().OpenScreen("Game", {}, false);
    Screens().OpenPopup("Offer", Greeting{"gold"});
    // Offer was requested last but comes before the waiting Game. The false passed with Game
    // leaves the popup open, so Offer outlasts that switch; the second Home request uses the
    // default and closes Offer before the scenes of Game go.
    EXPECT_THAT(Settle(),
                ElementsAre("Home appears", "= Home", "Offer appears with gold", "Home goes", "Board appears",
                            "Hud appears", "= Game", "Offer goes", "Board goes", "Hud goes", "Home appears", "= Home"));
    EXPECT_THAT(Loaded(), ElementsAre("Home"));
}

TEST_F(SingleScreen, ARequestFromAListenerGoesFirstAndLeavesTheQueueInOrder) {
    EventLayer listener(GetEngine());
    listener.Subscribe(FrameworkEventNames::ScreenLoaded, [&] {
        // Without this the listener would ask for Offer again after Game and Replay have loaded.
        listener.UnsubscribeAll();
        Screens().OpenPopup("Offer");
    });
    for (const char* name : {"Home", "Game", "Replay"}) Screens().OpenScreen(name);
    Settle();
    // Game as the previous screen and Replay as the active one show that the two waiting requests
    // kept their order after Offer was put in front.
    EXPECT_EQ(Screens().GetPreviousScreen().value().Name, "Game");
    EXPECT_EQ(Screens().GetActiveScreen().value().Name, "Replay");
}

TEST_F(SingleScreen, APopupReplacesAnotherAfterAPauseUnlessItGivesWay) {
    ShowHomeWithOffer();
    // With true as the last argument the request is dropped when a popup is already open, so
    // nothing is noted.
    Screens().OpenPopup("Notice", {}, true);
    EXPECT_THAT(Settle(), IsEmpty());

    Screens().OpenPopup("Notice");
    Screens().ClosePopup();
    // Falls inside the pause: Offer has gone and Notice has not appeared, though it already counts
    // as the active popup.
    StepSeconds(0.15f);
    EXPECT_THAT(Take(), ElementsAre("Offer goes"));
    EXPECT_EQ(Screens().GetActivePopup().value().Name, "Notice");
    EXPECT_THAT(Settle(), ElementsAre("Notice appears")) << "Closing is ignored while it loads.";
    EXPECT_THAT(Loaded(), ElementsAre("Home", "Notice"));
}

TEST_F(SingleScreen, AClosedPopupCanBeFollowedAtOnceByItselfOrAScreen) {
    ShowHomeWithOffer();
    Screens().ClosePopup();
    Screens().OpenPopup("Offer");
    EXPECT_THAT(Settle(), ElementsAre("Offer goes", "Offer appears"));
    EXPECT_THAT(Loaded(), ElementsAre("Home", "Offer"));

    Screens().ClosePopup();
    Screens().OpenScreen("Replay");
    // "Offer goes" appears once: the screen change does not close a second time the popup that
    // ClosePopup is already closing.
    EXPECT_THAT(Settle(), ElementsAre("Offer goes", "Home goes", "Board appears", "= Replay"));
    EXPECT_FALSE(Screens().IsPopupActive());
}

TEST_F(SingleScreen, ForgetsWhatWasUnloadedBehindItsBack) {
    ShowHomeWithOffer();
    // Replaces the loaded scenes directly through the engine, so the service is not asked and its
    // record of Home and Offer is out of date.
    GetEngine().Scenes().Load("Bare", LoadMode::Single);
    Settle();
    EXPECT_FALSE(Screens().GetActivePopup());

    Screens().OpenPopup("Notice", {}, true);
    Screens().OpenScreen("Home");
    // There is no "Home goes", as that scene is already gone. Notice does open despite giving way,
    // because the unloaded Offer no longer counts as active.
    EXPECT_THAT(Settle(), ElementsAre("Notice appears", "Notice goes", "Home appears", "= Home"));
}

TEST_F(SingleScreen, ABadRequestThrowsAndChangesNothing) {
    ShowHomeWithOffer();
    Screens().RegisterScreen({"Unwritten", {{"Unwritten"}}});

    EXPECT_THAT([this] { Screens().OpenScreen("Shop"); },
                testing::ThrowsMessage<std::exception>("Shop named screen is not registered in Screen Service"));
    // Home is registered, but as a screen; popups are looked up separately.
    EXPECT_THAT([this] { Screens().OpenPopup("Home"); },
                testing::ThrowsMessage<std::exception>("Home named popup is not registered in Screen Service"));
    // This screen is registered but its scene file does not exist, so the request fails at once
    // rather than while loading.
    EXPECT_ANY_THROW(Screens().OpenScreen("Unwritten"));
    EXPECT_ANY_THROW(Screens().RegisterScreen({"Home"}));
    EXPECT_THAT(Settle(), IsEmpty());

    // A normal switch that still closes Offer and Home shows that the failed requests left neither
    // the state nor the queue changed.
    Screens().OpenScreen("Replay");
    EXPECT_THAT(Settle(), ElementsAre("Offer goes", "Home goes", "Board appears", "= Replay"));
}

TEST_F(SingleScreen, AMediatorThatThrowsDoesNotStopLaterScreens) {
    Screens().OpenScreen("Game", {{"Board", Deed{[] { throw std::runtime_error("Out of order."); }}}});
    Screens().OpenScreen("Home");
    // Board's exception does not keep Hud from appearing or Game from counting as loaded, and the
    // queued Home still follows.
    EXPECT_THAT(Settle(), testing::IsSupersetOf({"Hud appears", "= Game", "= Home"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Out of order.")));
}

TEST_F(SingleScreen, TheSafeAreaLowersOnlyTheTopEdge) {
    struct Case {
        const char* Mediator;
        DevicePlatform RunsOn;
        float UnsafeHeight;
        float Inset;
    };
    // SingleSceneMediator adds 40 on Android, so 60 gives 100. For ScreenMediator 100 gives 50 and
    // 200 gives 150, which is 50 less, but a height of 0 still gives 30.
    for (const Case& test : {Case{"SingleSceneMediator", DevicePlatform::Android, 0, 40},
                             Case{"SingleSceneMediator", DevicePlatform::Android, 60, 100},
                             Case{"SingleSceneMediator", DevicePlatform::IPhone, 0, 0},
                             Case{"ScreenMediator", DevicePlatform::IPhone, 0, 30},
                             Case{"ScreenMediator", DevicePlatform::IPhone, 100, 50},
                             Case{"ScreenMediator", DevicePlatform::Android, 200, 150}}) {
        GetEngine().GetDevice().RunsOn = test.RunsOn;
        GetEngine().GetDevice().UnsafeHeight = test.UnsafeHeight;
        // Doubled braces come out of fmt::format as single ones; only the lone pair is replaced,
        // by the mediator's name.
        const SceneObject& canvas =
            Build(fmt::format("{{canvas: {{}}, components: {{{}: {{safeAreaContainer: Safe}}}}, children: [{{name: "
                              "Safe, rect: {{anchor: stretch}}}}]}}",
                              test.Mediator));

        const Vector2 size = canvas.Child("Safe").Get<RectTransform>().Size();
        // The canvas is 1080 by 1920, so an inset of 100 leaves a height of 1820. The zero
        // OffsetMin below shows that the lower edge did not move.
        EXPECT_THAT(size, Testing::IsNear({1080, 1920 - test.Inset})) << test.Mediator;
        EXPECT_THAT(canvas.Child("Safe").Get<RectTransform>().OffsetMin(), Testing::IsNear({0, 0}));
    }
}

TEST_F(SingleScreen, ForgetsTheScreenThatWasUnloadedBehindItsBack) {
    ShowHomeWithOffer();
    GetEngine().Scenes().Load("Board", LoadMode::Single);
    // Mediators are called by the service, not by loading a scene, so Board makes no entry here.
    EXPECT_THAT(Settle(), IsEmpty());

    Screens().OpenScreen("Game");
    // Board is not told to disappear first and Home is not mentioned, as the service no longer
    // counts either as shown.
    EXPECT_THAT(Settle(), ElementsAre("Board appears", "Hud appears", "= Game"));
    EXPECT_FALSE(Screens().GetPreviousScreen());
}

} // namespace
} // namespace Com::Orbelin::Framework
