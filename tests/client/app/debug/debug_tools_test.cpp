/*
 * Drives the debug tools through a full client: the panel that the Startup scene brings, its
 * options, the grid helper, the notification test and the data debugger. The main fixture turns
 * debugging on and swaps the network for a recorder, so a test can compare the requests an option
 * would send. Tests load Startup first, then act either through the panel with taps and keys or
 * directly on the options, and check the effect in the preference store, the scene tree or the
 * events fired. The data debugger is built on its own from its template and fed match events.
 */
#include "client/app/debug/data_debugger_mediator.h"
#include "client/app/debug/debug_panel_mediator.h"
#include "client/app/debug/grid_index_helper.h"
#include "client/app/names/event_names.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/network/rest_call.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/driver/driver_events.h"
#include "client/screens/meta/matchmaking/single_player_choice.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/controls/toggle.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the calls in place of sending them.
class RecordingNetwork final : public INetworkService {
public:
    void RegisterEnvironment(EnvironmentWrapper) override {}
    void SetEnvironment(Environments) override {}
    void ApiCall(RestCallBase call) override {
        // One line per call, address first and body after it. Secrets are masked, so an expected
        // line holds *** and does not depend on the real value.
        Calls.push_back(call.Request.Uri + " " + ToJson(call.Request.Body, {.MasksSecrets = true}));
    }
    void TokenUpdated() override {}
    void AddCustomDefaultHeader(std::string_view, std::string_view) override {}
    void RemoveCustomDefaultHeader(std::string_view) override {}

    std::vector<std::string> Calls;
};

class DebugTools : public Testing::ClientFixture {
protected:
    // Both settings are made in the constructor, which runs before a test body can ask for the
    // engine or a service.
    DebugTools() {
        Settings.IsDebug = true;
        Parts.Services.Replace<INetworkService>(Network);
    }

    DebugOptions& Options() { return DebugPanelMediator::Current(GetEngine()); }
    // Looks among the kept scenes, since the panel outlives the scene that brought it. Throws when
    // there is none, so a test that forgot LoadStartup fails with a message and not on a null
    // pointer.
    DebugPanelMediator& Panel() {
        auto* panel = GetEngine().Scenes().Kept().Find<DebugPanelMediator>();
        if (!panel) throw std::logic_error("No debug panel");
        return *panel;
    }

    void LoadStartup() {
        GetEngine().Scenes().Load("Startup");
        Step(2);
    }

    IPersistenceService& Store() { return GetService<IPersistenceService>(); }

    // Each call makes a new driver. It moves the game on through the fixture's Step, so the effect
    // of a gesture can be checked right after it.
    TouchDriver User() {
        return {GetEngine(), [this] { Step(); }};
    }

    RecordingNetwork Network;
};

TEST_F(DebugTools, ThePanelOpensWithItsButtonOrF1AndOnlyOnceForTheRun) {
    LoadStartup();
    // The second load would leave two panels if the kept one were not taken into account. The
    // count includes inactive objects, so a hidden duplicate fails too.
    LoadStartup();
    EXPECT_EQ(GetEngine().Scenes().FindAll<DebugPanelMediator>(Search::IncludeInactive).size(), 1);
    EXPECT_FALSE(Panel().IsOpen());

    User().Tap(Panel().Object().Child("OpenButton"));
    EXPECT_TRUE(Panel().IsOpen());
    // The key toggles: here it closes what the button opened, and in the next test it opens the
    // closed panel.
    User().PressKey({.Pressed = Key::F1});
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(DebugTools, ANumberIsSetOnlyByEnterSinceEachOneSendsARequest) {
    LoadStartup();
    User().PressKey({.Pressed = Key::F1});
    auto& field = Panel().Object().Child("Options/Panel/Content/List/Content/AddGold/Field");
    // Control+A selects the old text so that the typed one replaces it. Without it, 40 would be
    // added to the digits already in the field. The last key decides whether the entry is taken or
    // dropped.
    const auto typeInto = [&](std::string text, Key end) {
        User().Tap(field);
        User().PressKey({.Pressed = Key::A, .Control = true});
        User().Type(std::move(text));
        User().PressKey({.Pressed = end});
    };
    const auto& floating = Watch(EventNames::ShowFloatingText);

    // Escape drops the entry: no request goes out and the field returns to 0.
    typeInto("25", Key::Escape);
    EXPECT_THAT(Network.Calls, IsEmpty());
    EXPECT_EQ(field.Get<TextInput>().GetText(), "0");

    // A word that is no number is answered with a floating text, and still nothing is sent.
    typeInto("twelve", Key::Enter);
    EXPECT_THAT(Network.Calls, IsEmpty());
    EXPECT_EQ(floating.size(), 1);

    // The field already shows 0, yet Enter sends it: the request follows the key and not a change
    // of value.
    typeInto("0", Key::Enter);
    typeInto("40", Key::Enter);
    EXPECT_THAT(Network.Calls, ElementsAre(R"(/api/app/economy/buy-gold {"Quantity":0,"Secret":"***"})",
                                           R"(/api/app/economy/buy-gold {"Quantity":40,"Secret":"***"})"));
    EXPECT_EQ(Options().GoldAmount(), 40);
    EXPECT_EQ(field.Get<TextInput>().GetText(), "40");
}

TEST_F(DebugTools, TheTutorialSwitchKeepsItsValueAndReachesTheTutorial) {
    LoadStartup();
    const auto& fingerHidden = Watch(EventNames::HideTutorialFinger);
    auto& tutorial = GetService<Tutorial::IGameTutorialService>();

    Options().SetEnableTutorial(false);
    EXPECT_FALSE(Options().EnableTutorial());
    // The default is the opposite of the expected value, so a key that was never written fails the
    // check. The same holds for the default of 0 further down.
    EXPECT_EQ(Store().GetInt(Tutorial::TutorialModeKey, 1), 0);
    // A tutorial that is switched off reports itself as completed, and its finger is told to hide.
    EXPECT_TRUE(tutorial.IsTutorialCompleted());
    EXPECT_EQ(fingerHidden.size(), 1);

    Options().SetSinglePlayerMode(true);
    EXPECT_EQ(Store().GetInt(Screens::SinglePlayerModeKey), 1);

    // A restart reads both back.
    const DebugOptions restarted(GetEngine());
    EXPECT_FALSE(restarted.EnableTutorial());
    EXPECT_TRUE(restarted.SinglePlayerMode());

    // On again: from the first screen after the startup, in place of all.
    Panel().Show();
    Options().SetEnableTutorial(true);
    Step(3);
    EXPECT_TRUE(Options().EnableTutorial());
    EXPECT_EQ(Store().GetInt(Tutorial::TutorialModeKey, 0), 1);
    EXPECT_FALSE(tutorial.IsTutorialCompleted());
    EXPECT_FALSE(Panel().IsOpen());
    // Home must be the only loaded scene: a Startup scene left beside it would fail the
    // comparison.
    std::vector<std::string> loaded;
    for (const Scene* scene : GetEngine().Scenes().Loaded()) loaded.push_back(scene->Name());
    EXPECT_THAT(loaded, ElementsAre("Home"));
}

TEST_F(DebugTools, TheGridHelperComesAndGoesAndSwitchingOffNoneDoesNothing) {
    LoadStartup();
    // No helper exists yet, so switching off must cope with finding none.
    Options().SetIsGridHelperOn(false);
    Options().SetIsGridHelperOn(true);
    Step();
    // The helper lives among the kept scenes. After switching off, all scenes are searched,
    // inactive objects included, so hiding the helper would not be enough.
    EXPECT_NE(GetEngine().Scenes().Kept().Find<GridIndexHelper>(Search::IncludeInactive), nullptr);

    Options().SetIsGridHelperOn(false);
    Step();
    EXPECT_EQ(GetEngine().Scenes().Find<GridIndexHelper>(Search::IncludeInactive), nullptr);
    EXPECT_FALSE(Options().IsGridHelperOn());
}

TEST_F(DebugTools, TheNotificationOptionsAskForThePermissionAndSendOnlyWithIt) {
    LoadStartup();
    Panel().Show();
    auto& centre = *Local.Notifications;
    const auto& permission =
        Panel().Object().Child("Options/Panel/Content/List/Content/HasAuthorization/Switch").Get<Toggle>();
    // The switch only displays the permission; a user cannot turn it by hand.
    EXPECT_FALSE(permission.IsInteractable());

    Options().SetTestNotification();
    // Without the permission nothing is scheduled and exactly one error is logged.
    EXPECT_THAT(centre.Scheduled(), IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 1);

    // The switch follows the device's answer.
    Options().RequestAuth();
    // Asking alone does not turn the switch on. The answer arrives in a later step.
    EXPECT_FALSE(permission.IsOn());
    Step(2);
    EXPECT_TRUE(permission.IsOn());

    Options().SetTestNotification();
    // An assertion that ends the test, since the lines below read the first element.
    ASSERT_EQ(centre.Scheduled().size(), 1);
    EXPECT_EQ(centre.Scheduled()[0].Title, "Test Title");
    EXPECT_EQ(centre.Scheduled()[0].Text, "This is test text");
    // No step lies between scheduling and this check, so the test clock still shows the time from
    // which the five minutes were counted.
    EXPECT_EQ(centre.Scheduled()[0].FireTime, Clock.UtcNow() + std::chrono::minutes(5));
}

using WithoutDebug = Testing::ClientFixture;

// The counterpart of the fixture above, with the debug setting left alone: Startup brings no
// panel, not even an inactive one, and asking for the current one throws.
TEST_F(WithoutDebug, ThereIsNoPanel) {
    GetEngine().Scenes().Load("Startup");
    Step(2);
    EXPECT_EQ(GetEngine().Scenes().Find<DebugPanelMediator>(Search::IncludeInactive), nullptr);
    EXPECT_THROW(DebugPanelMediator::Current(GetEngine()), std::logic_error);
}

TEST(DataDebuggerTimes, HaveTwoDecimalsAndCommasBetweenThousands) {
    // 9.999 rounds up into a new digit, -0.004 rounds to zero and must lose its sign, and
    // 1234567.891 needs two commas.
    const std::vector<std::pair<double, std::string>> cases{{0, "0.00"},          {9.999, "10.00"},
                                                            {-0.004, "0.00"},     {-12.5, "-12.50"},
                                                            {1234.5, "1,234.50"}, {1234567.891, "1,234,567.89"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatSeconds(seconds), text) << seconds;
}

class DataDebugger : public DebugTools {
protected:
    DataDebuggerMediator& Build() {
        // The base class must be named, since this Build hides the one that takes a template.
        return ClientFixture::Build("{template: App/DataDebugger}").Get<DataDebuggerMediator>();
    }
};

TEST_F(DataDebugger, RemembersItsSwitchForTheNextMatch) {
    auto* debugger = &Build();
    Step();
    EXPECT_FALSE(debugger->IsWatching());

    Fire(EventNames::ShowDataDebuggerClicked);
    EXPECT_TRUE(debugger->IsWatching());
    // Destroying the debugger stands for the end of a match. The next one has only the stored
    // setting to learn from, and must open its panel without another click.
    debugger->Object().Destroy();
    Step();

    debugger = &Build();
    Step();
    EXPECT_TRUE(debugger->IsWatching());
    EXPECT_TRUE(debugger->Object().Child("Panel").IsActive());

    Fire(EventNames::ShowDataDebuggerClicked);
    EXPECT_FALSE(debugger->IsWatching());
    EXPECT_FALSE(Store().GetBool(GamePlayDebuggerEnabledKey));
}

TEST_F(DataDebugger, ShowsTheMatchAsItComesAndIgnoresATimerOfAnotherKind) {
    auto& debugger = Build();
    Step();
    Fire(EventNames::ShowDataDebuggerClicked);
    const auto& text = debugger.Object().Child("Panel/Local").Get<Text>();

    Fire(EventNames::TurnTimerChanged, Gameplay::TurnTimerChangedEvent{.CurrentTime = 1234.5f});
    // Same event name, but another payload type. It must be passed over, so Delay stays at 0.00
    // and the time of 1,234.50 is kept.
    Fire(EventNames::TurnTimerChanged, Gameplay::TurnDelayChangedEvent{.Delay = 3});
    // The score belongs to whoever's turn it is: with IsPlayerTurn false, 17 goes to RivalScore
    // and PlayerScore stays 0.
    Fire(EventNames::SyncScore, Gameplay::ScoreSyncEvent{.IsPlayerTurn = false, .Score = 17});
    EXPECT_EQ(text.GetText(), "CurrentTime : 1,234.50 Delay :0.00 \nIsPlayerTurn : False \nCurrentRound : 0\n"
                              "PlayerScore : 0 \nRivalScore : 17\nPlayerM.C: 2 && RivalM.C: 2\nRND ");
}

} // namespace
} // namespace Game::Common
