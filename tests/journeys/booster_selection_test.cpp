/*
 * Plays the booster selection screen against a local server and checks the cards, the purchases,
 * the refill of Thunder and the tutorial's finger. Visit sets up the account on the server and
 * Enter opens the screen from home; a case then taps its way on and compares what the client shows
 * with what the server holds. Many cases delay, stall, alter or lose replies, to show that an
 * order is charged once and that the screen recovers. The sums rest on the prices: 10 for a
 * Thunder, 25 for a Salvo, and packs of three at 45 for MrX and 75 for Salvo.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/screens/meta/booster_selection/last_selected_booster.h"
#include "client/screens/meta/booster_shop/price_tag.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_event.h"
#include "client/tutorial/finger/finger_events.h"
#include "tests/journeys/holdings_fixture.h"

namespace Game::Screens {
namespace {

using LocalServer::Account;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BoosterSelection : public HoldingsFixture {
protected:
    /// With twelve MrX, no Salvo left, the PaintBrush locked, and the last Thunder just spent.
    void Visit(int gold) {
        Restart([&](Account& account) {
            account.Gold = gold;
            // The PaintBrush has no entry at all, which makes it locked. Salvo has an entry
            // without a quantity, which makes it unlocked but out of stock.
            account.Boosters = {
                {.BoosterType = BoosterType::Thunder, .LastUsingDateTime = Clock.UtcNow(), .HasCountDown = true},
                {.BoosterType = BoosterType::MrX, .Quantity = 12},
                {.BoosterType = BoosterType::Salvo}};
        });
        Enter();
    }

    void Enter() {
        Reach(Ada, "PlayButton");
        // Cleared once home is reached, so that the lines a case reads belong to this visit.
        Ada.Analytics.Events.clear();
        Ada.Tap("PlayButton");
        Reach(Ada, "BackButton");
        StepFor(500ms);
    }

    void OpenInfo(std::string_view card) {
        Ada.Tap(fmt::format("{}/Stock/AddButton", card));
        StepFor(1s);
    }

    /// Which of a card's changing parts are there.
    std::vector<std::string> PartsOf(std::string_view card) {
        // The parts come out in the order of the list below, not in that of the layout, so the
        // exact lists in the cases depend on it.
        std::vector<std::string> parts;
        for (const std::string part :
             {"CardPlayButton", "PayAndPlayButton", "Stock/AddButton", "Stock/Amount", "Lock", "Refill/RefillTimer"}) {
            if (Ada.IsShown(fmt::format("{}/{}", card, part))) parts.push_back(part);
        }
        return parts;
    }
};

TEST_F(BoosterSelection, EachCardOffersWhatItsStateAllowsAndOnlyThePreviewedOnePlays) {
    Visit(100);
    EXPECT_THAT(Ada.Analytics.Lines(), Contains("ScreenVisit BoosterSelectionScreen Home"));
    EXPECT_THAT(Ada.Analytics.Lines(), Contains("UIClick BoosterButton BoosterSelectionScreen").Times(1));
    EXPECT_THAT(PartsOf("Thunder"), ElementsAre("PayAndPlayButton", "Refill/RefillTimer"));
    EXPECT_THAT(PartsOf("MrX"), ElementsAre("Stock/AddButton", "Stock/Amount"));
    EXPECT_THAT(PartsOf("Salvo"), ElementsAre("Stock/AddButton"));
    EXPECT_THAT(PartsOf("PaintBrush"), ElementsAre("Lock"));

    // Tapping a card previews it, and the play button moves there from Thunder. Thunder keeps its
    // timer.
    Ada.Tap("Salvo");
    EXPECT_THAT(PartsOf("Thunder"), ElementsAre("Refill/RefillTimer"));
    EXPECT_THAT(PartsOf("Salvo"), ElementsAre("PayAndPlayButton", "Stock/AddButton"));
    EXPECT_EQ(Ada.TextOf("Cost"), PriceTag(25));

    Ada.Tap("MrX");
    // A bare touch on the locked card: the preview stays on MrX.
    Ada.Touch().Tap(Ada.Find("PaintBrush").WorldPosition());
    EXPECT_THAT(PartsOf("MrX"), ElementsAre("CardPlayButton", "Stock/AddButton", "Stock/Amount"));
    EXPECT_EQ(Ada.TextOf("MrX/Stock/Amount"), "12");
}

TEST_F(BoosterSelection, AChoiceLeadsIntoAMatchOnceAndIsRemembered) {
    Visit(100);
    const auto& searches = Ada.Watch(EventNames::OpenMatchmakingScreen);
    Ada.Tap("MrX");
    // Two clicks with no frame between them, which taps might not manage; a single search must
    // come of them.
    Ada.Find("CardPlayButton").Get<Button>().Clicked.Emit();
    Ada.Find("CardPlayButton").Get<Button>().Clicked.Emit();
    AwaitGame(Ada);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.front().As<BoosterChoseEvent>().selectedBoosterType, BoosterType::MrX);

    // MrX is previewed this time without a tap, so the choice was remembered.
    Ada.Fire(EventNames::OpenBoosterSelectionScreen);
    Reach(Ada, "MrX/CardPlayButton");

    // With no remembered booster, the refreshed screen previews no card and so offers no way to
    // play.
    Ada.GetService<IPersistenceService>().SaveData(LastSelectedBoosterTypeKey, BoosterType::None);
    Ada.Fire(EventNames::UserInfoUpdated);
    Step();
    EXPECT_FALSE(Ada.IsShown("CardPlayButton") || Ada.IsShown("PayAndPlayButton"));
}

TEST_F(BoosterSelection, PayAndPlayChargesOnceAndEndsTheCountdown) {
    Visit(100);
    // Keeps the purchase under way while the second tap lands. One charge of 10 leaves 90.
    Ada.Link.Conditions().Delay = 300ms;
    TapTwice("PayAndPlayButton");
    StepUntil([this] { return Ada.ActiveScreen() == ScreenNames::Matchmaking; });
    EXPECT_EQ(OnServer().Gold, 90);

    Reach(Ada, "CancelButton/Active");
    Ada.Tap("CancelButton");
    Enter();
    EXPECT_EQ(Ada.TextOf("GoldBar"), "90");
    // The search was cancelled, so the Thunder paid for is still in stock, and the countdown has
    // given way to the amount.
    EXPECT_THAT(PartsOf("Thunder"), ElementsAre("CardPlayButton", "Stock/AddButton", "Stock/Amount"));
}

TEST_F(BoosterSelection, TooLittleGoldOpensAnOfferThatCannotBeTaken) {
    // One short of the 25 that a single Salvo costs. The offer that opens is for a pack at 75.
    Visit(24);
    Ada.Tap("Salvo");
    Ada.Tap("PayAndPlayButton");
    StepFor(1s);
    EXPECT_THAT(Ada.Analytics.Lines(), Contains("BoosterChoseFailDueToLackOfGold"));
    EXPECT_EQ(Ada.TextOf("PassivePrice"), UnaffordablePriceTag(75));
    EXPECT_FALSE(Ada.IsShown("BuyButton"));

    // A touch away from the popup, which has to be gone before the next card's button can be
    // tapped.
    Ada.Touch().Tap(Vector2{540, 60});
    StepFor(1s);
    OpenInfo("MrX");
    EXPECT_FALSE(Ada.IsShown("BuyButton")) << "One is affordable, but a pack is not.";
}

TEST_F(BoosterSelection, APackIsChargedOnceEvenIfThePopupIsReopenedMeanwhile) {
    Visit(100);
    OpenInfo("MrX");
    // Holds the reply back, so that the popup can be closed and opened again while the order is
    // still open.
    Ada.Link.Conditions().IsStalled = true;
    TapTwice("BuyButton");
    Ada.Tap("InfoClose");
    StepFor(1s);
    OpenInfo("MrX");
    // The reopened popup knows of the open order and offers no second one.
    EXPECT_EQ(Ada.TextOf("Status"), "Buying...");
    EXPECT_FALSE(Ada.IsShown("BuyButton"));

    Ada.Link.Conditions().IsStalled = false;
    Reach(Ada, "OkIcon");
    StepFor(2100ms);
    EXPECT_FALSE(Ada.IsShown("InfoPanel"));
    // One pack: 100 - 45 = 55 gold, and 12 + 3 = 15 MrX.
    EXPECT_EQ(OnServer().Gold, 55);
    EXPECT_EQ(Ada.TextOf("GoldBar"), "55");
    EXPECT_EQ(Ada.TextOf("MrX/Stock/Amount"), "15");
}

TEST_F(BoosterSelection, APurchaseThatOutlastsTheScreenStillReachesHome) {
    Visit(100);
    Ada.Link.Conditions().Delay = 1s;
    Ada.Tap("PayAndPlayButton");
    // Leaves while the reply is still a second away. The purchase then opens no matchmaking, but
    // its new balance of 90 reaches the home screen.
    TapTwice("BackButton");
    StepFor(3s);
    EXPECT_EQ(Ada.ActiveScreen(), ScreenNames::Home);
    EXPECT_EQ(Ada.TextOf("Gold"), "90");
}

TEST_F(BoosterSelection, ARefusalChangesNothing) {
    Visit(100);
    // Changes the server alone. The client still believes in 100 gold and lets the order through,
    // so the refusal comes from the server.
    EditAccount(Ada, [](Account& account) { account.Gold = 0; });
    Ada.Tap("PayAndPlayButton");
    StepUntil([this] { return Ada.Shows("The purchase failed."); });

    OpenInfo("MrX");
    Ada.Tap("BuyButton");
    StepFor(1s);
    EXPECT_EQ(Ada.TextOf("Status"), "Error");
    StepFor(1500ms);
    EXPECT_FALSE(Ada.IsShown("InfoPanel"));
    EXPECT_EQ(Ada.TextOf("GoldBar"), "100");
    EXPECT_EQ(Ada.TextOf("MrX/Stock/Amount"), "12");
}

TEST_F(BoosterSelection, ACardWhoseCallWasLostCanTryAgainAndTakesNoOtherPurchaseForItsOwn) {
    Visit(200);
    Ada.Tap("Salvo");
    Ada.Link.Conditions().IsStalled = true;
    Ada.Tap("PayAndPlayButton");
    // The stalled call is given up in the end, and the card has to become usable again.
    StepUntil([this] { return Ada.Shows("The purchase failed."); });
    EXPECT_THAT(Ada.TakeErrors(), testing::Not(IsEmpty()));
    EXPECT_TRUE(Ada.Find("PayAndPlayButton").Get<Button>().IsInteractable());

    Ada.Link.Conditions().IsStalled = false;
    OpenInfo("MrX");
    Ada.Tap("BuyButton");
    StepFor(3s);
    // Had the Salvo card taken the MrX purchase for its own, it would have left for a match.
    EXPECT_EQ(Ada.ActiveScreen(), ScreenNames::BoosterSelection);
    EXPECT_EQ(Ada.TextOf("MrX/Stock/Amount"), "15");
    EXPECT_EQ(Ada.TextOf("GoldBar"), std::to_string(OnServer().Gold));
    EXPECT_FALSE(Ada.IsShown("Salvo/Stock/Amount"));
}

TEST_F(BoosterSelection, APurchaseWhoseReplyWasLostIsPaidOnceWhenTriedAgain) {
    Visit(200);
    Ada.Tap("Salvo");
    bool isReplyLost = true;
    // The server has already carried out the order when this runs, so the client sees a failure
    // although the gold is gone: 200 - 25 = 175.
    Ada.Link.Conditions().AlterResult = [&isReplyLost](const Net::HttpRequest& request, Net::HttpResult& result) {
        if (isReplyLost && request.Url.find("buy-booster") != std::string::npos)
            result = Net::HttpResult::Failed(Net::HttpFailure::Broken);
    };
    Ada.Tap("PayAndPlayButton");
    StepUntil([this] { return Ada.Shows("The purchase failed."); });
    EXPECT_THAT(Ada.TakeErrors(), testing::Not(IsEmpty()));
    EXPECT_EQ(OnServer().Gold, 175);

    isReplyLost = false;
    Ada.Tap("PayAndPlayButton");
    Reach(Ada, "Versus");
    // The second try is recognised as the same order: the gold stays at 175 and one Salvo is in
    // stock, not two.
    EXPECT_EQ(OnServer().Gold, 175);
    EXPECT_EQ(OnServer().StockOf(BoosterType::Salvo).Quantity, 1);
    EXPECT_EQ(Ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold), 175);

    // A lost purchase of which the player has learned since is done with: the same order again is a new one.
    Boot(Ada);
    Enter();
    // This pack is charged but its reply is lost: 175 - 75 = 100 gold, and 1 + 3 = 4 Salvo on the
    // server.
    isReplyLost = true;
    OpenInfo("Salvo");
    Ada.Tap("BuyButton");
    StepFor(3s);
    EXPECT_THAT(Ada.TakeErrors(), testing::Not(IsEmpty()));
    // The new boot fetches the account, so the client learns of the pack. Buying again is then a
    // second order: 100 - 75 = 25 gold and 4 + 3 = 7 Salvo.
    Boot(Ada);
    isReplyLost = false;
    Enter();
    OpenInfo("Salvo");
    Ada.Tap("BuyButton");
    StepFor(3s);
    EXPECT_EQ(OnServer().Gold, 25);
    EXPECT_EQ(OnServer().StockOf(BoosterType::Salvo).Quantity, 7);
    EXPECT_EQ(Ada.TextOf("GoldBar"), "25");
}

TEST_F(BoosterSelection, ThunderRenewsTenSecondsAfterItsTime) {
    Visit(0);
    const DateTime spent = OnServer().StockOf(BoosterType::Thunder).LastUsingDateTime;
    const auto& replies = Ada.Watch(EventNames::UserBoosterInfoUpdated);
    // Counted from the moment of spending, so the time that Visit itself took does not matter. At
    // 2 min 4.5 s, 5.5 s are left until 2 min 10 s, shown as 5s.
    Clock.Advance(spent + 2min + 4500ms - Clock.UtcNow());
    Step();
    EXPECT_EQ(Ada.TextOf("TimeLeft"), "5s");
    StepFor(5s);
    // About half a second before the renewal is due, so nothing has been asked for yet. The two
    // seconds below pass that point.
    EXPECT_THAT(replies, IsEmpty());

    StepFor(2s);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_THAT(PartsOf("Thunder"), ElementsAre("CardPlayButton", "Stock/AddButton", "Stock/Amount"));
}

TEST_F(BoosterSelection, ARefusedRefillIsAskedForAgainOnlyAtTheNextVisit) {
    Visit(0);
    const auto& replies = Ada.Watch(EventNames::UserBoosterInfoUpdated);
    Ada.Link.AnswerWith(200, std::string(Refusal), "user-boosters");
    Clock.Advance(3min);
    StepUntil([this] { return Ada.Shows("Booster refill fail"); });
    StepFor(2s);
    // The refused answer is announced once, and the two seconds after it bring no further request.
    EXPECT_EQ(replies.size(), 1u);

    // Clearing this hook also lifts the prepared refusal.
    Ada.Link.Conditions().AlterResult = {};
    Ada.Tap("BackButton");
    Enter();
    EXPECT_TRUE(Ada.IsShown("Thunder/CardPlayButton"));
}

TEST_F(BoosterSelection, WithoutDefinitionsOrAUserThereIsStillAWayBack) {
    TestClient& bob = AddClient();
    bob.Link.AnswerWith(500, "");
    // Started without waiting for a boot, since each request is answered with an error.
    bob.Start();
    bob.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
    Reach(bob, "PlayButton");
    // The failed requests have left error lines that are expected here and not looked at.
    bob.TakeErrors();

    bob.Fire(EventNames::OpenBoosterSelectionScreen);
    Reach(bob, "BackButton");
    bob.Tap("BackButton");
    Reach(bob, "PlayButton");
}

TEST_F(BoosterSelection, TheTutorialsFingerPointsAtThunderAndGivesWayToThePopup) {
    TestClient& bob = BootClient();
    auto& tutorial = bob.GetService<Tutorial::IGameTutorialService>();
    Reach(bob, "PlayButton");
    tutorial.CompleteStep(Tutorial::Steps::PressPlayAgain);
    // The remembered booster is MrX, so it is the tutorial that brings the preview to Thunder
    // below.
    bob.GetService<IPersistenceService>().SaveData(LastSelectedBoosterTypeKey, BoosterType::MrX);
    const auto& shown = bob.Watch(EventNames::ShowTutorialFinger);
    bob.Fire(EventNames::OpenBoosterSelectionScreen);
    Reach(bob, "Thunder/CardPlayButton");
    ASSERT_THAT(shown, testing::Not(IsEmpty()));
    EXPECT_THAT(shown.back().As<Tutorial::ShowFingerEvent>().TargetTransform->Path(),
                HasSubstr("Thunder/CardPlayButton"));

    StepFor(500ms);
    const auto& hidden = bob.Watch(EventNames::HideTutorialFinger);
    bob.Tap("Thunder/Stock/AddButton");
    StepFor(1s);
    EXPECT_EQ(hidden.size(), 1u);
    bob.Tap("InfoClose");
    StepFor(1s);
    // The event carries no target this time, which stands for showing the finger at its last
    // place.
    EXPECT_FALSE(shown.back()) << "It comes back where it was.";

    bob.Tap("CardPlayButton");
    // Read without a frame in between: the tap itself hides the finger and completes the step.
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_TRUE(tutorial.IsStepComplete(Tutorial::Steps::ChooseBooster));
}

TEST_F(BoosterSelection, AfterAGivenUpBoosterGameThePopupBringsBackNoFinger) {
    TestClient& bob = BootClient();
    auto& tutorial = bob.GetService<Tutorial::IGameTutorialService>();
    Reach(bob, "PlayButton");
    // Leaves the tutorial after the choice but before the booster game is finished, as when that
    // game was given up.
    for (const auto step :
         {Tutorial::Steps::PressPlayAgain, Tutorial::Steps::PreviewBooster, Tutorial::Steps::ChooseBooster})
        tutorial.CompleteStep(step);
    StepFor(500ms);
    ASSERT_TRUE(bob.IsShown("FingerTip")) << "On the home screen's Play button.";
    bob.Fire(EventNames::OpenBoosterSelectionScreen);
    Reach(bob, "Thunder/CardPlayButton");
    StepFor(500ms);
    // The finger's last place is the Play button of the home screen. The closing popup must not
    // show it again, since this screen had no finger before the popup opened.
    ASSERT_FALSE(bob.IsShown("FingerTip"));

    bob.Tap("Thunder/Stock/AddButton");
    StepFor(1s);
    bob.Tap("InfoClose");
    StepFor(1s);
    EXPECT_FALSE(bob.IsShown("FingerTip"));
}

TEST_F(BoosterSelection, TheScreenOfAnUnlockedBoosterLeadsHere) {
    Ada.Fire(EventNames::BoosterUnlocked, BoosterUnlockedEvent{BoosterType::Salvo});
    Reach(Ada, "Content/Booster");
    EXPECT_EQ(SpriteOf("Content/Booster"), "boosters/salvo");
    Reach(Ada, "Content/NamePlate/Name");
    EXPECT_EQ(Ada.TextOf("Content/NamePlate/Name"), "Salvo");
    // Closing leads on to the booster selection, not back to where the player was.
    Ada.Tap("CloseButton");
    Reach(Ada, "Thunder");
    EXPECT_THAT(Ada.Analytics.Lines(), Contains("UIClick BoosterUnlockedClose BoosterUnlockedScreen"));
}

} // namespace
} // namespace Game::Screens
