/*
 * Changes a player's name through the popup as a player would, by touch, keys and clipboard,
 * against a local server. SetUp leaves the popup open, Enter fills its field, and Commit is then
 * shown only for a name that may be sent. Saving tells how the call went, and UserName shows the
 * name now in force. The popup closes by itself after an answer, so a test that goes on waits two
 * seconds and opens it again with Rename.
 */
#include <set>

#include "client/screens/meta/change_name/change_name_events.h"
#include "client/screens/meta/change_name/change_name_extension.h"
#include "platform/core/utf8.h"
#include "platform/engine/ui/controls/text_input.h"
#include "tests/client/screens/home/home_fixture.h"

namespace Game::Screens {
namespace {

using namespace testing;
using Platform::Engine::Key;

class ChangeName : public HomeFixture {
protected:
    void SetUp() override {
        VisitWith([](LocalServer::Account& account) { account.Name = "Ada"; });
        TapAndWait("ProfileButton");
        TapAndWait("Rename");
    }

    void Press(Key key) { Ada.Touch().PressKey({.Pressed = key}); }
    void PressControl(Key key) { Ada.Touch().PressKey({.Pressed = key, .Control = true}); }

    // The tap puts the focus in the field and Control+A selects the old text, so that typing
    // replaces it instead of adding to it. The last key ends the typing.
    void Enter(std::string name) {
        Ada.Tap("NameField");
        PressControl(Key::A);
        Ada.Touch().Type(std::move(name));
        Press(Key::Enter);
    }

    std::string Typed() { return Ada.Find("NameField").Get<TextInput>().GetText(); }
};

TEST_F(ChangeName, ATypedPastedAndCorrectedNameReachesTheServer) {
    EXPECT_EQ(Typed(), "Ada");
    Enter("Aş");
    EXPECT_FALSE(Ada.IsShown("Commit")) << "Three bytes, but two letters.";

    // Pasted at the end, this makes "Aşıkğ". Backspace must then take the whole last letter, which
    // is two bytes long, and leave "Aşık".
    Ada.Backend().SetClipboard("ıkğ");
    Ada.Tap("NameField");
    Press(Key::End);
    PressControl(Key::V);
    Press(Key::Backspace);
    Press(Key::Enter);
    // Drops what was reported up to here, so the list below holds only what the commit sets off.
    TakeReports();
    TapAndWait("Commit");
    EXPECT_THAT(Ada.TextOf("Saving"), EndsWith("SAVED"));
    EXPECT_EQ(Ada.TextOf("UserName"), "Aşık");
    EXPECT_EQ(RectOf("NameBox").Size().X, 174);

    StepFor(2s);
    EXPECT_FALSE(Ada.IsShown("ChangeName/Panel"));
    // The last line shows that the popup's closing by itself is reported like a press of its close
    // button.
    EXPECT_THAT(TakeReports(), ElementsAre("UIClick ChangeNameOkayButton NameChangeScreen", "ChangeNameSuccess",
                                           "UserNameChanged", "UIClick ChangeNameCloseButton NameChangeScreen"));
    // A new start loads the user again, so the name must have reached the server and not just this
    // client's memory.
    Visit();
    EXPECT_EQ(Ada.GetService<Network::IUserDataService>().UserInfo().value().Name, "Aşık");
}

TEST_F(ChangeName, OneTapOnOkayWhileTypingSavesTheName) {
    Ada.Tap("NameField");
    PressControl(Key::A);
    Ada.Touch().Type("Grace");
    // While the typing goes on, the disabled button still stands here. The one tap has to end the
    // typing and save as well, without a second press.
    Ada.Touch().Tap(Ada.Touch().PointOf(Ada.Find("CannotCommit")));
    StepFor(1s);
    EXPECT_THAT(Ada.TextOf("Saving"), EndsWith("SAVED"));
    EXPECT_EQ(Ada.TextOf("UserName"), "Grace");
}

TEST_F(ChangeName, OnlyANameThatTheServerWouldTakeIsOffered) {
    // The padded names reach three characters only by their space. The others contain characters
    // that show nothing or, like U+202E, turn the direction of the text.
    for (const std::string name : {"Al ", " Al", "\u200B\u200B\u200B", "Ada\u202E", "\u3164\u3164\u3164"}) {
        Enter(name);
        EXPECT_FALSE(Ada.IsShown("Commit")) << name;
    }
    Enter("Юлия");
    TapAndWait("Commit");
    EXPECT_THAT(Ada.TextOf("Saving"), EndsWith("SAVED"));
    EXPECT_EQ(Ada.TextOf("UserName"), "Юлия");
}

TEST_F(ChangeName, TheServerTakesTheNamesThatThePopupOffersAndRefusesTheOthers) {
    // The 31 combining accents all sit on the last letter, so a count of visible characters would
    // still find just three.
    std::string tower = "Zoe";
    for (int mark = 0; mark < 31; ++mark) tower += "\u0301";
    // Invisible characters are fine where they do something: joining or separating letters,
    // building a flag, choosing the form of an ideograph. They are refused where they have nothing
    // to act on, and so is U+0378, which is unassigned.
    const std::pair<std::string, bool> cases[] = {
        {"می\u200Cخواهم", true},
        {"Kai🏳\uFE0F\u200D🌈", true},
        {"Ivy🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F", true},
        {"葛\U000E0100城", true},
        {"Ada\u17B4\u17B5", false},
        {"\u180B\u180C\u180D", false},
        {"Ada\u0378", false},
        {tower, false},
    };
    for (const auto& [name, isFit] : cases) {
        Enter(name);
        EXPECT_EQ(Ada.IsShown("Commit"), isFit) << name;

        // What the popup would not offer is sent all the same, as another client might.
        const std::string before = Ada.TextOf("UserName");
        Ada.Fire(EventNames::ChangeNameButtonClicked, ChangeNameRequestEvent{Typed()});
        StepFor(1s);
        // The name before is the last one accepted, not always "Ada", since the fitting cases come
        // first and each changes it.
        EXPECT_EQ(Ada.TextOf("UserName"), isFit ? name : before) << name;
        EXPECT_EQ(Ada.TextOf("Saving") == "Error", !isFit) << name;
        StepFor(2s);
        TapAndWait("Rename");
    }
}

TEST_F(ChangeName, ARefusalOrAnEmptyReplyShowsTheErrorAndKeepsTheOldName) {
    // Ends with the popup open again, so it can be called several times in a row.
    const auto expectRefused = [this](std::string name) {
        Enter(std::move(name));
        TapAndWait("Commit");
        EXPECT_EQ(Ada.TextOf("Saving"), "Error");
        EXPECT_EQ(Ada.TextOf("UserName"), "Ada");
        StepFor(2s);
        TapAndWait("Rename");
    };

    // Both replies have status 200, so the status alone must not count as success; missing data is
    // a refusal even without a message.
    Ada.Link.AnswerWith(200, R"({"data":null,"messages":[{"code":"invalid_name","type":4}]})", "change-name");
    expectRefused("Bea");
    Ada.Link.AnswerWith(200, R"({"data":null,"messages":[]})", "change-name");
    expectRefused("Grace");
}

TEST_F(ChangeName, AFailedCallLeavesAWayToTryAgain) {
    Ada.Link.AnswerWith(500, "", "change-name");
    Enter("Grace");
    TapAndWait("Commit");
    Ada.TakeErrors();
    EXPECT_THAT(Ada.TextOf("Saving"), EndsWith("SAVING"));

    // Lifts the forced answer; otherwise the second try would fail like the first.
    Ada.Link.Conditions().AlterResult = {};
    Enter("Grace");
    TapAndWait("Commit");
    EXPECT_EQ(Ada.TextOf("UserName"), "Grace");
}

TEST_F(ChangeName, AnOldReplyDoesNotCloseThePopupOpenedAnew) {
    Enter("Grace");
    // No wait follows the tap, so the popup is closed and opened again around a call still under
    // way. The three seconds below outlast the two after which a saved popup has closed itself.
    Ada.Tap("Commit");
    Ada.Tap("ChangeName/Panel/CloseButton");
    StepFor(500ms);
    Ada.Fire(EventNames::ShowChangeNamePopup);
    StepFor(3s);
    EXPECT_TRUE(Ada.Touch().CanTouch(Ada.Find("NameField")));
}

TEST_F(ChangeName, TheDiceRestBetweenThrows) {
    Ada.Tap("RandomName");
    const std::string first = Typed();
    EXPECT_NE(first, "Ada");
    EXPECT_TRUE(Ada.IsShown("Commit"));

    // Pressed again without a wait, the dice must keep the first name; after a second and a half
    // they throw anew.
    Ada.Touch().Tap(Ada.Touch().PointOf(Ada.Find("RandomName")));
    EXPECT_EQ(Typed(), first);
    StepFor(1500ms);
    Ada.Tap("RandomName");
    EXPECT_NE(Typed(), first);
}

TEST_F(ChangeName, EachLanguageSuggestsNamesOfItsOwnThatFitTheField) {
    // The names are random, so a thousand draws stand in for the whole list. The set drops
    // repeats.
    const auto drawMany = [this](Country::CountryCode language) {
        std::set<std::string> names;
        for (int draw = 0; draw < 1000; ++draw)
            names.insert(ChangeNameExtension::GetRandomName(Ada.GetEngine(), language));
        return names;
    };
    const auto english = drawMany(Country::CountryCode::UnitedStates);
    const auto turkish = drawMany(Country::CountryCode::Turkey);

    // Lengths are counted in UTF-16 units, from 3 to 16, and not in bytes, which would make
    // Turkish names look longer than they are.
    const auto fits = AllOf(Not(HasSubstr(" ")), ResultOf(Utf16Length, AllOf(Ge(3U), Le(16U))));
    EXPECT_THAT(english, Each(fits));
    EXPECT_THAT(turkish, Each(AllOf(fits, Not(AnyOfArray(english)))));
}

} // namespace
} // namespace Game::Screens
