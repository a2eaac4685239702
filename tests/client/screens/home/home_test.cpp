/*
 * Checks the home screen as a whole: the amounts in its top bar, where Play leads, how tabs and
 * pages move together and when the Facebook advice is offered. Where a button leads is read from
 * the events that it fires, collected in lists that go on growing while the test acts. AwaitHome
 * empties the reports, so those compared here come from the test's own steps.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "client/services/facebook/facebook_events.h"
#include "client/services/facebook/i_facebook_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tests/client/screens/home/home_fixture.h"

namespace Game::Screens {
namespace {

using namespace testing;
using Home = HomeFixture;

TEST_F(Home, ShowsWhatTheServerHoldsAndFollowsChanges) {
    VisitWith([](LocalServer::Account& account) {
        account.Gold = 12345;
        account.Trophies = 67;
    });
    // Trophies come first, then gold.
    EXPECT_EQ(Ada.TextOf("TopBar"), "67 12345");

    Ada.GetService<Network::IUserDataService>().SetUserInfo({});
    // Fired after the new user is in place, as the bar reads the amounts when it hears of the
    // update.
    Ada.Fire(EventNames::UserInfoUpdated);
    EXPECT_EQ(Ada.TextOf("TopBar"), "0 0");
}

TEST_F(Home, PlaySkipsTheBoostersOnlyForTheVeryFirstGame) {
    // Visit would complete the tutorial, and the very first game would then be over before Play is
    // pressed.
    Ada.Start();
    AwaitHome();
    const auto& matchmakings = Ada.Watch(EventNames::OpenMatchmakingScreen);
    const auto& selections = Ada.Watch(EventNames::OpenBoosterSelectionScreen);

    Ada.Tap("PlayButton");
    EXPECT_THAT(matchmakings, SizeIs(1));
    EXPECT_THAT(selections, IsEmpty());
    EXPECT_THAT(TakeReports(), Contains("UIClick PlayButton HomeScreen"));

    // Until the first game has been played to its end, Play leads to it again.
    Ada.Tap("PlayButton");
    EXPECT_THAT(matchmakings, SizeIs(2));
    EXPECT_THAT(selections, IsEmpty());

    auto& tutorial = Ada.GetService<Tutorial::IGameTutorialService>();
    // Finishing the first game is what turns Play towards the boosters; the count of matchmakings
    // stays at two.
    for (const auto step :
         {Tutorial::Steps::FindFirstGame, Tutorial::Steps::OpenFirstGame, Tutorial::Steps::FinishFirstGame})
        tutorial.CompleteStep(step);
    Ada.Tap("PlayButton");
    EXPECT_THAT(matchmakings, SizeIs(2));
    EXPECT_THAT(selections, SizeIs(1));
}

// Play leads to the search screen, which logs in first; the tutorial's step waits for the login.
TEST_F(Home, OpensAfterAFailedBootAndItsPlayLeadsToTheLogin) {
    // Every call fails, and then only the one that brings the delays.
    for (const std::string failingCalls : {"/api/", "config-data"}) {
        SCOPED_TRACE(failingCalls);
        Ada.Link.AnswerWith(500, "", failingCalls);
        // The tutorial is left open here as well, since the check on PressPlay below needs a step
        // that is not yet complete.
        Ada.Start();
        AwaitHome();
        // The failed calls must be logged, but none may surface as an exception that somebody had
        // to catch.
        EXPECT_THAT(Ada.TakeErrors(), AllOf(Not(IsEmpty()), Each(Not(StartsWith("Exception in")))));
        const auto& matchmakings = Ada.Watch(EventNames::OpenMatchmakingScreen);
        const auto& selections = Ada.Watch(EventNames::OpenBoosterSelectionScreen);

        Ada.Tap("PlayButton");
        EXPECT_THAT(matchmakings, SizeIs(1));
        EXPECT_THAT(selections, IsEmpty());
        EXPECT_FALSE(Ada.GetService<Tutorial::IGameTutorialService>().IsStepComplete(Tutorial::Steps::PressPlay));

        // The profile must open and close without any user data and give the Play button back.
        TapAndWait("ProfileButton");
        TapAndWait("Panel/CloseButton");
        EXPECT_TRUE(Ada.Touch().CanTouch(Ada.Find("PlayButton")));
    }
}

TEST_F(Home, TabsFollowThePagesWhichEndAtTheRewards) {
    Visit();
    EXPECT_EQ(Ada.TextOf("NavBar"), "Home");

    TapAndWait("CardsTab");
    EXPECT_EQ(Ada.TextOf("NavBar"), "Cards");
    // The order counts too: the visit is reported ahead of the click that led to it.
    EXPECT_THAT(TakeReports(), ElementsAre("ScreenVisit Cards Screen Home Screen", "UIClick CardsButton HomeScreen"));

    // Dragging to the right leads from Cards through Leaderboard and Home to Rewards. The fourth
    // drag finds no further page and must stay there.
    for (const auto* page : {"Leaderboard", "Home", "Rewards", "Rewards"}) {
        Ada.Touch().Drag({150, 1000}, {900, 1000});
        StepFor(1s);
        EXPECT_EQ(Ada.TextOf("NavBar"), page);
    }
    // After that last drag the page has to come back to rest in the middle and not stay pulled
    // aside.
    EXPECT_NEAR(RectOf("RewardsPage").ScreenBounds().Center().X, 540, 1);
    // Four drags, but three changes of page, so the one at the end reports nothing.
    EXPECT_THAT(TakeReports(), SizeIs(3));
}

TEST_F(Home, OffersFacebookAgainFromARefusalUntilALogin) {
    Visit();
    Ada.Fire(EventNames::FacebookLoginAdviceClosed);
    EXPECT_FALSE(Ada.IsShown("FacebookAdviceButton"));

    // Closing the advice brings up the button only if a refusal is stored, so the key has to be
    // saved before the event is fired again.
    Ada.GetService<IPersistenceService>().SaveData(Facebook::IsFacebookAdviceRejectedKey, true);
    Ada.Fire(EventNames::FacebookLoginAdviceClosed);
    EXPECT_TRUE(Ada.IsShown("FacebookAdviceButton"));

    // The button survives a new start because the refusal is stored.
    Visit();
    const auto& advices = Ada.Watch(EventNames::OpenFacebookLoginAdvicePopup);
    Ada.Tap("FacebookAdviceButton");
    EXPECT_THAT(advices, SizeIs(1));

    // The failure comes first, while the button is there to be kept; the success then removes it.
    for (const bool isSuccess : {false, true}) {
        Ada.Fire(EventNames::FacebookAuthCompleted, Facebook::FacebookAuthenticationCompletedEvent{isSuccess});
        EXPECT_EQ(Ada.IsShown("FacebookAdviceButton"), !isSuccess);
    }
}

} // namespace
} // namespace Game::Screens
