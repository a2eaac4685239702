/*
 * Works the settings panel from the home screen: opening, switching and closing it from the top
 * bar, the tutorial's finger on its close button, and the switches and profile inside. The top
 * bar's two buttons each stand for a tab, so what a press does depends on whether the panel is
 * open and on which tab is lit. Tests that need the tutorial running call Start and AwaitHome, as
 * Visit would complete it.
 */
#include "client/app/audio/i_audio_service.h"
#include "client/tutorial/finger/finger_events.h"
#include "platform/engine/render/screen.h"
#include "tests/client/screens/home/home_fixture.h"

namespace Game::Screens {
namespace {

using namespace testing;
using SettingsPanel = HomeFixture;

TEST_F(SettingsPanel, TheTopBarOpensTurnsAndClosesIt) {
    Visit();
    const auto& closings = Ada.Watch(EventNames::HomeSettingsClosed);

    Ada.Tap("SettingsButton");
    TapAndWait("SettingsButton");
    EXPECT_TRUE(Ada.IsShown("SettingsTab/Lit")) << "A press while it moves is ignored.";
    EXPECT_FALSE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
    // Only one press of the settings button is reported although two were made. The language line
    // comes from the opening itself, as nothing in the test touches that button.
    EXPECT_THAT(TakeReports(),
                ElementsAre("UIClick LanguageButton HomeSettingsScreen", "UIClick SettingsButton HomeScreen",
                            StartsWith("ScreenVisit HomeSettingsScreen")));

    // The other tab is lit, so this press switches to the profile. The next press of the same
    // button finds its own tab lit and closes the panel.
    TapAndWait("ProfileButton");
    EXPECT_TRUE(Ada.IsShown("ProfileTab/Lit"));
    EXPECT_THAT(TakeReports(),
                ElementsAre("UIClick ProfileScreen HomeScreen", "UIClick ProfileButton HomeSettingsScreen"));
    // Switching tabs must not count as closing.
    EXPECT_THAT(closings, IsEmpty());

    TapAndWait("ProfileButton");
    EXPECT_FALSE(Ada.IsShown("SettingsPanel/Panel"));
    EXPECT_TRUE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
    EXPECT_THAT(closings, SizeIs(1));
    EXPECT_THAT(TakeReports(), ElementsAre("UIClick CloseSettingsButton HomeSettingsScreen",
                                           "UIClick SettingsButton HomeSettingsScreen"));
}

TEST_F(SettingsPanel, TheTutorialPointsAtItsCloseButtonWhileItIsOpenAndNothingCoversIt) {
    // Gives the place on the screen where the finger's tip has its origin, which can then be
    // compared with the bounds of a button.
    const auto TipOnScreen = [this] { return RectOf("FingerTip").LocalToScreen().Apply({}); };
    Ada.Start();
    AwaitHome();
    StepFor(1s);
    const auto& fingers = Ada.Watch(EventNames::ShowTutorialFinger);
    // Fingers shown for other targets, such as the play button, land in the same list, so only
    // those aimed at the close button are counted. The list is counted anew at each call.
    const auto pointings = [&fingers] {
        return std::ranges::count_if(fingers, [](const Payload& finger) {
            return finger.As<Tutorial::ShowFingerEvent>().TargetTransform->Path().ends_with("CloseButton/Icon");
        });
    };

    TapAndWait("SettingsButton");
    EXPECT_EQ(pointings(), 1);
    EXPECT_TRUE(Ada.IsShown("FingerTip"));
    const Rect hand = RectOf("PointingHand").ScreenBounds();
    EXPECT_TRUE(hand.Left() >= 0 && hand.Right() <= ScreenSize.X) << "The button lies near the edge.";
    // Keeping the hand within the screen must not pull its tip off the button.
    EXPECT_TRUE(RectOf("SettingsPanel/Panel/CloseButton").ScreenBounds().Contains(TipOnScreen()));
    TapAndWait("ProfileTab");
    TapAndWait("Rename");
    EXPECT_FALSE(Ada.IsShown("FingerTip")) << "The name popup covers the close button.";
    TapAndWait("ChangeName/Panel/CloseButton");
    EXPECT_TRUE(Ada.IsShown("FingerTip"));

    TapAndWait("SettingsButton");
    // Still one: when the name popup closed, the finger came back without being asked for a second
    // time.
    EXPECT_EQ(pointings(), 1);
    EXPECT_TRUE(Ada.IsShown("FingerTip")) << "Back at the play button.";
    EXPECT_GT(Ada.Find("FingerTip").LocalScale().X, 0) << "With room on its right, the hand leans that way again.";
    EXPECT_TRUE(RectOf("PlayButton").ScreenBounds().Contains(TipOnScreen()));
}

TEST_F(SettingsPanel, SoundAndLanguageChangeAtOnceAndAreKept) {
    Visit();
    TapAndWait("SettingsButton");
    TakeReports();

    // Sound is pressed once and ends off; music is pressed twice and ends on again, so both states
    // are there to be kept.
    Ada.Tap("Sound/Switch");
    Ada.Tap("Music/Switch");
    Ada.Tap("Music/Switch");
    Ada.Tap("Turkish");
    EXPECT_EQ(Ada.TextOf("Language"), "Dil Türkçe");
    EXPECT_THAT(TakeReports(),
                ElementsAre("SfxButton HomeSettingsScreen False", "MusicButton HomeSettingsScreen False",
                            "MusicButton HomeSettingsScreen True", "UIClick LanguageButton HomeSettingsScreen"));

    // After a new start the choices can come only from what was stored.
    Visit();
    TapAndWait("SettingsButton");
    EXPECT_EQ(Ada.GetService<Audio::IAudioService>().GetSfxVolume(), 0);
    EXPECT_TRUE(Ada.IsShown("Sound/Switch/SwitchedOff"));
    EXPECT_TRUE(Ada.IsShown("Music/Switch/SwitchedOn"));
    EXPECT_EQ(Ada.TextOf("PlayButton"), "Oyna");
}

TEST_F(SettingsPanel, TheProfileFitsTheNameAndCopiesTheId) {
    // The tag is part of the name and must be shown as typed, not make the text bold.
    VisitWith([](LocalServer::Account& account) { account.Name = "Işıl<b>Çağ"; });
    TapAndWait("ProfileButton");
    EXPECT_EQ(Ada.TextOf("UserName"), "Işıl<b>Çağ");
    EXPECT_EQ(RectOf("NameBox").Size().X, 390);

    const std::string id = Ada.TextOf("UserId");
    EXPECT_THAT(id, MatchesRegex("UID : [0-9a-f]{32}"));
    // The second tap comes while the label reads "Copied!". Copying whatever the label shows would
    // then put that word on the clipboard, so the id is expected there both times.
    for (const std::string& shown : {std::string("Copied!"), id}) {
        Ada.Tap("UserId");
        EXPECT_EQ(Ada.TextOf("UserId"), shown);
        EXPECT_EQ(Ada.Backend().Clipboard(), id);
    }
}

} // namespace
} // namespace Game::Screens
