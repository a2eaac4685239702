/*
 * Opens the reveal popup with one event after another and checks the words on it, what is reported
 * and that it can be closed. Reveal clears the recorded events, fires the popup's event and waits
 * for the animation, Close taps the way out, and Reports then gives what was recorded in between.
 * That order matters, since closing can add a report of its own. The other tests measure when the
 * parts appear and try types that do not exist.
 */
#include "client/framework/screen/i_single_screen_service.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "tests/journeys/holdings_fixture.h"
#include "tests/support/play/shown.h"

namespace Game::Screens {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ObjectReveal : public HoldingsFixture {
protected:
    void Reveal(const RevealObjectEvent& event) {
        // Drops what earlier reveals have recorded, so that Reports covers this one alone.
        Ada.Analytics.Events.clear();
        Ada.Fire(EventNames::OpenObjectRevealPopup, event);
        // Longer than the button for closing takes to appear, about 2.5 s after the event, so
        // Close can tap it right away.
        StepFor(3s);
    }

    void Close() {
        // Watched from before the tap, so that the reset is not missed. Close runs once for each
        // case and still expects one, so the count is that of this closing.
        const auto& resets = Ada.Watch(EventNames::ResetLadderScene);
        Ada.Tap("RevealClose");
        StepFor(200ms);
        EXPECT_EQ(resets.size(), 1u);
        EXPECT_FALSE(Ada.GetService<ISingleScreenService>().IsPopupActive());
    }

    /// Without the screen underneath, which reports its language again.
    std::string Reports() {
        std::vector<std::string> reports = Ada.Analytics.Lines();
        std::erase_if(reports,
                      [](const std::string& line) { return line.find("LanguageButton") != std::string::npos; });
        return fmt::to_string(fmt::join(reports, "; "));
    }
};

TEST_F(ObjectReveal, EachKindShowsItsCardIsReportedAndCloses) {
    struct Case {
        RevealObjectEvent Event;
        std::string Texts;
        std::string Reports;
    };
    // The first case carries two objects and must show and report just the first. A game mode
    // without a name still gets its title and is reported by number, as GameModeReveal7. The last
    // three have no object, or one that does not fit the type: the frame appears, nothing is
    // reported, and closing must still work.
    const Case cases[] = {
        {{RevealType::Single, {BoosterRevealObjectModel{BoosterType::MrX, 3}, CurrencyRevealObjectModel{}}},
         "Congratulations! Continue Mr. X x3",
         "ScreenVisit BoosterReveal; RevealedBooster MrX 3"},
        {{RevealType::Single, {CurrencyRevealObjectModel{.Amount = 50}}},
         "Congratulations! Continue 50",
         "ScreenVisit CurrencyRevealScreen; RevealedCurrency Gold 50"},
        {{RevealType::Single, {FeatureRevealObjectModel{FeatureType::OnFire}}},
         "Congratulations! Continue Win Streak",
         "ScreenVisit UnlockedFeatureScreen; UnlockedFeature OnFire"},
        {{RevealType::Single, {ToolRevealObjectModel{ToolType::Hammer}}},
         "Congratulations! Continue",
         "ScreenVisit ToolUnlockedScreen; UnlockedTool Hammer"},
        {{RevealType::BoosterUnlocked, {BoosterUnlockedObjectModel{BoosterType::Salvo}}},
         "New booster! Continue Salvo",
         "ScreenVisit BoosterUnlockedScreen; UnlockedBooster Salvo"},
        {{RevealType::BoosterUnlocked, {TutorialBoosterUnlockedObjectModel{{BoosterType::Thunder}}}},
         "New booster! Continue Thunder",
         "ScreenVisit TutorialBoosterUnlockedScreen; UnlockedBooster Thunder; "
         "UIClick BoosterUnlockedClose BoosterUnlockedScreen"},
        {{RevealType::GameMode, {GameModeRevealObjectModel{GameMode::Bullseye}}},
         "New game mode Bullseye Continue Make a match on the bullseye to clear its whole row and column.",
         "ScreenVisit GameModeRevealBullseye"},
        {{RevealType::GameMode, {GameModeRevealObjectModel{GameMode{7}}}},
         "New game mode Continue",
         "ScreenVisit GameModeReveal7"},
        {{RevealType::GameMode, {}}, "New game mode Continue", ""},
        {{RevealType::Single, {GameModeRevealObjectModel{}}}, "Congratulations! Continue", ""},
        {{RevealType::Double, {CurrencyRevealObjectModel{}}}, "Continue", ""},
    };
    for (const auto& [event, texts, reports] : cases) {
        SCOPED_TRACE(texts);
        Reveal(event);
        // A title is the same words three times over.
        auto shown = Testing::ShownTexts(*Ada.Find("RevealPanel").Parent());
        // unique removes equal neighbours only, so a title that comes three times in a row is left
        // once, while the same words further apart would stay.
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        EXPECT_EQ(fmt::to_string(fmt::join(shown, " ")), texts);
        Close();
        // Read after closing, because the tutorial's booster reports a click when it is closed.
        EXPECT_EQ(Reports(), reports);
    }
}

TEST_F(ObjectReveal, TheWayOutComesLast) {
    // Fired directly, because Reveal would step 3 s ahead and leave nothing to measure.
    Ada.Fire(EventNames::OpenObjectRevealPopup, RevealObjectEvent{RevealType::Single, {CurrencyRevealObjectModel{}}});
    const auto timeUntil = [this](std::string_view path) {
        return StepUntil([&] { return Ada.IsShown(path); }).count();
    };
    EXPECT_NEAR(timeUntil("RevealObjectCurrencyReward"), 0.75, 0.15);
    // Counted from the moment the reward appeared, not from the event: 0.75 s and 1.75 s make
    // about 2.5 s in all.
    EXPECT_NEAR(timeUntil("RevealClose"), 1.75, 0.15);
}

TEST_F(ObjectReveal, WhatCannotBeShownCanStillBeClosed) {
    // An unknown type must leave one error and a popup that still closes, or the player would be
    // stuck behind it.
    Reveal({RevealType{5}, {}});
    EXPECT_THAT(Ada.TakeErrors(), ElementsAre(HasSubstr("There is no reveal type 5.")));
    Close();

    Reveal({RevealType::Single, {BoosterRevealObjectModel{BoosterType{9}, 1}}});
    // Here the type is valid but its booster is not. Other errors may come along with this one, so
    // it need not be the only one.
    EXPECT_THAT(Ada.TakeErrors(), Contains(HasSubstr("There is no booster with that type")));
    Close();
}

} // namespace
} // namespace Game::Screens
