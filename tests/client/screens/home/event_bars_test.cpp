/*
 * Checks the wheel's and the streak's bars by changing the account on the server, starting the
 * game again and reading what the home screen shows. The client stores what it has already shown,
 * so the order of visits matters: a win is celebrated, or a fire explained, on one visit and not
 * on the next. The waits let animations end and the fire burn out.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "client/screens/meta/win_streak/win_streak_keys.h"
#include "tests/client/screens/home/home_fixture.h"

namespace Game::Screens {
namespace {

using namespace testing;
using LocalServer::Account;

/// The server asks for three wins, both for a spin and for the fire.
class EventBars : public HomeFixture {
protected:
    static void WinASpin(Account& account) {
        account.Wheel.Wins = 3;
        account.Wheel.WinningSlot = 0;
    }

    static void UnlockStreak(Account& account) { account.Trophies = account.Rank = 150; }

    // The fire ends 20 seconds from this call, so the time that the game takes to start is already
    // part of it.
    void CatchFire(Account& account) const {
        UnlockStreak(account);
        account.Streak.Fire = LocalServer::Fire{.EndsAt = Clock.UtcNow() + 20s};
    }

    float WheelFill() { return RectOf("WheelButton/Track/Fill").AnchorMax().X; }
    bool IsStored(std::string_view key) { return Ada.GetService<IPersistenceService>().GetBool(key); }
};

TEST_F(EventBars, AWinTowardsTheWheelIsCelebratedOnce) {
    VisitWith([](Account& account) { account.Wheel.Wins = 2; });
    // The bar starts one win short and then fills up to the real count.
    EXPECT_EQ(Ada.TextOf("WheelButton/Track"), "1/3");
    // The fill does not run in plain thirds: each win moves its right anchor by about 0.067, from
    // 0.667 at one win to 0.733 at two.
    EXPECT_NEAR(WheelFill(), 0.667, 0.001);
    StepFor(4s);
    EXPECT_EQ(Ada.TextOf("WheelButton/Track"), "2/3");
    EXPECT_NEAR(WheelFill(), 0.733, 0.001);

    Visit();
    EXPECT_EQ(Ada.TextOf("WheelButton/Track"), "2/3");
    EXPECT_NEAR(WheelFill(), 0.733, 0.001);
}

TEST_F(EventBars, AToolTipStaysItsTimeHoweverOftenItIsAskedFor) {
    Visit();
    TapAndWait("WheelButton");
    EXPECT_EQ(Ada.TextOf("WheelToolTip"), "Win <color=#60EA7D>3 more</color> online to spin the wheel!");
    TapAndWait("WheelButton");
    StepFor(1s);
    // Three seconds have passed since the first tap and two since the second. If the second tap
    // restarted the time, the tip would still be there one second later.
    EXPECT_TRUE(Ada.IsShown("WheelToolTip"));
    StepFor(1s);
    EXPECT_FALSE(Ada.IsShown("WheelToolTip"));
}

TEST_F(EventBars, AWaitingSpinAlwaysOpensTheWheel) {
    VisitWith(WinASpin);
    // With 2 stored, the third win is celebrated first, which delays the wheel. With 3 nothing is
    // new, and a stored 7, more than the account has, must not hold the wheel up either.
    for (const auto& [lastProgress, seconds] : {std::pair{2, 3.9f}, {3, 1.0f}, {7, 1.0f}}) {
        SCOPED_TRACE(lastProgress);
        Ada.GetService<IPersistenceService>().SaveData("LastWinnersWheelProgress", lastProgress);
        Visit();
        const auto& openings = Ada.Watch(EventNames::OpenWinnersWheelScreen);
        // Until the wheel opens, the player must not be able to leave the home screen.
        EXPECT_FALSE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
        EXPECT_FALSE(Ada.Touch().CanTouch(Ada.Find("CardsTab")));
        EXPECT_NEAR(StepUntil([&openings] { return !openings.empty(); }).count(), seconds, 0.15);
    }
}

TEST_F(EventBars, WithoutDefinitionsTheWheelsBarIsGoneAndBlocksNothing) {
    // The account has a spin waiting, which would otherwise block the screen. Without definitions
    // no wheel can open to end that block, so there must be none.
    Ada.Link.AnswerWith(500, "", "progressive-event");
    VisitWith(WinASpin);
    Ada.TakeErrors();
    EXPECT_FALSE(Ada.IsShown("WheelButton"));
    EXPECT_TRUE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
}

TEST_F(EventBars, TheStreakAppearsWhenUnlockedAndUncoversItsLastWin) {
    Visit();
    EXPECT_FALSE(Ada.IsShown("StreakButton"));
    EXPECT_FALSE(IsStored(IsOnFireUnlockedKey));

    VisitWith([](Account& account) {
        UnlockStreak(account);
        account.Streak.Wins = 1;
    });
    EXPECT_TRUE(IsStored(IsOnFireUnlockedKey));
    // The cover shrinks from its old width to the share still missing: with one win of three that
    // is two thirds, 160 of 240.
    EXPECT_GT(RectOf("Missing").Size().X, 220);
    StepFor(1s);
    EXPECT_EQ(RectOf("Missing").Size().X, 160);
    EXPECT_NEAR(RectOf("Missing").ScreenBounds().Size().X, RectOf("Wins").Size().X * 2 / 3, 1);
}

TEST_F(EventBars, TheFireIsExplainedOnceAndBurnsDown) {
    VisitWith([this](Account& account) { CatchFire(account); });
    StepFor(1s);
    TapAndWait("OkButton");
    EXPECT_THAT(TakeReports(), Contains("UIClick OkayButton OnFirePopup"));
    EXPECT_THAT(Ada.TextOf("Timer"), MatchesRegex("1[0-9]s"));
    EXPECT_TRUE(Ada.IsShown("PlayFlames"));

    StepFor(20s);
    EXPECT_TRUE(Ada.IsShown("Counting"));
    EXPECT_FALSE(Ada.IsShown("PlayFlames"));

    Visit();
    // The first fire is forgotten by now, so the next one counts as new. Only the explanation
    // given earlier keeps the popup away.
    EXPECT_FALSE(IsStored(IsOnFireActiveKey));
    VisitWith([this](Account& account) { CatchFire(account); });
    StepFor(1s);
    EXPECT_TRUE(Ada.IsShown("Burning"));
    EXPECT_FALSE(Ada.IsShown("OkButton"));
}

TEST_F(EventBars, AWaitingSpinSkipsTheExplanationForThatStreak) {
    VisitWith([this](Account& account) {
        CatchFire(account);
        WinASpin(account);
    });
    // Takes the spin away and leaves the fire burning. It was stored as active on the visit
    // before, so it is no longer new and stays unexplained, while the popup still counts as never
    // shown.
    VisitWith([](Account& account) { account.Wheel = {}; });
    StepFor(1s);
    EXPECT_TRUE(IsStored(IsOnFireActiveKey));
    EXPECT_FALSE(IsStored(IsOnFirePopupShowedKey));
    EXPECT_FALSE(Ada.IsShown("OkButton"));
}

} // namespace
} // namespace Game::Screens
