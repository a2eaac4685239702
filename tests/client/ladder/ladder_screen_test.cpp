/*
 * Plays the ladder screen through a full client and the local server, by touch. SetUp gets past
 * the first boot, and RestartWith then sets the player's trophies and boots again. Tests open the
 * ladder, claim rewards and close the reveal that follows, then look at what is shown, the gold
 * and the events. Bars and markers are measured in the same screen coordinates, so their heights
 * can be compared directly.
 */
#include "client/app/names/event_names.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "platform/core/lists.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "tests/client/ladder/ladder_fixture.h"

namespace Game::Ladder {
namespace {

using namespace Screens;

class LadderScreen : public LadderFixture {
protected:
    void SetUp() override { FirstBoot(); }

    float TopOf(std::string_view bar) { return RectTransform::Of(Ada.Find(bar)).ScreenBounds().Max().Y; }
    float HeightOf(std::string_view marker) { return Ada.Touch().PointOf(Ada.Find(marker)).Y; }
    // The content's position falls as the view climbs, so the sign is turned: 0 is the bottom of
    // the ladder and larger values lie higher.
    float Scrolled() { return -RectTransform::Of(Ada.Find("Road/Content")).AnchoredPosition().Y; }
    int Gold() { return Ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold); }

    void CloseReveal() {
        // Being shown is not enough: a tap sent before the button can be touched would be lost.
        StepUntil([this] { return Ada.IsShown("RevealClose") && Ada.Touch().CanTouch(Ada.Find("RevealClose")); });
        Ada.Tap("RevealClose");
        StepFor(1s);
    }

    /// The ladder has scrolled to it, as it is the lowest that waits.
    void Claim(int checkpointId) {
        Ada.Tap(fmt::format("Checkpoint{}/Card/Claim/ClaimButton", checkpointId));
        CloseReveal();
    }

    bool Offers(int checkpointId) { return Ada.IsShown(fmt::format("Checkpoint{}/Card/Claim", checkpointId)); }
};

TEST_F(LadderScreen, TheBarsEndAtTheMarkersThatThePlayerHasReached) {
    // Trophies decide where one bar ends and rank where the other does. With 130 trophies and rank
    // 205 they end at checkpoints 6 and 9, and the button counts towards 240, because the studio
    // at 160 was reached before the loss. At 900 no studio is left, so the button shows "-" and
    // both bars stop at the last marker.
    const struct {
        int Trophies;
        int Rank;
        const char* ButtonText;
        const char* Reached;
        const char* EverReached;
    } cases[] = {
        {0, 0, "0/160", "Studio0/Base/Step", "Studio0/Base/Step"},
        {60, 60, "60/160", "Checkpoint3/Step", "Checkpoint3/Step"},
        {160, 160, "160/240", "Studio1/Base/Step", "Studio1/Base/Step"},
        {130, 205, "130/240", "Checkpoint6/Step", "Checkpoint9/Step"},
        {900, 900, "900/-", "Checkpoint15/Step", "Checkpoint15/Step"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.ButtonText);
        RestartWith(expected.Trophies, expected.Rank);
        EXPECT_TRUE(Ada.Shows(expected.ButtonText));

        OpenLadder();
        EXPECT_EQ(Ada.TextOf("Header/TrophyBar"), std::to_string(expected.Trophies));
        EXPECT_NEAR(TopOf("TrophyFill"), HeightOf(expected.Reached), 1);
        EXPECT_NEAR(TopOf("RankFill"), HeightOf(expected.EverReached), 1);
    }
}

TEST_F(LadderScreen, TheBarGrowsOnlyWhenTheTrophiesHaveChanged) {
    RestartWith(10, 10);
    for (const bool hasChanged : {true, false}) {
        Ada.Tap("LadderButton");
        // OpenLadder would wait until the bar has finished, so the button is tapped directly and
        // the bar is measured while it may still be growing. On the second visit nothing has
        // changed and it must already be at the marker.
        StepFor(400ms);
        EXPECT_EQ(TopOf("TrophyFill") < HeightOf("Checkpoint1/Step") - 1, hasChanged);
        CloseLadder();
    }
}

TEST_F(LadderScreen, ItScrollsByDragAndWheelAndJumpsBack) {
    const Vector2 middle = ScreenSize / 2;
    RestartWith(60, 60);
    OpenLadder();
    // With the rewards of checkpoints 1 and 2 out of the way, the ladder rests at checkpoint 3,
    // the marker that 60 trophies reach.
    Claim(1);
    Claim(2);
    const float home = Scrolled();
    EXPECT_NEAR(HeightOf("Checkpoint3/Step"), 1260, 1);
    EXPECT_FALSE(Ada.IsShown("JumpUp") || Ada.IsShown("JumpDown"));

    Ada.Touch().Drag(middle, middle + Vector2{0, 700});
    StepFor(3s);
    // The drag and its momentum end at the bottom and do not go past it.
    EXPECT_NEAR(Scrolled(), 0, 1);
    Ada.Tap("JumpUp");
    StepFor(500ms);
    EXPECT_FLOAT_EQ(Scrolled(), home);

    Ada.Touch().TurnWheel(middle, {0, 10});
    // The wheel's movement is spread over frames, and none of them may move back. Its 10 units
    // come to 1800 in all, 180 for each unit.
    for (int frame = 0; frame < 45; ++frame) {
        const float before = Scrolled();
        Step();
        EXPECT_GE(Scrolled(), before);
    }
    EXPECT_NEAR(Scrolled(), home + 1800, 1);
    Ada.Tap("JumpDown");
    StepFor(500ms);
    EXPECT_FLOAT_EQ(Scrolled(), home);
}

TEST_F(LadderScreen, AClaimIsRevealedReportedAndLeavesTheHomeBadge) {
    RestartWith(35, 35);
    EXPECT_EQ(Ada.TextOf("MultipleRewardsBadge"), "Claim 2");
    // Has to be watched before the claim, or the event would be missed.
    const auto& reveals = Ada.Watch(EventNames::OpenObjectRevealPopup);
    OpenLadder();
    Claim(1);

    const auto booster = std::get<BoosterRevealObjectModel>(reveals.at(0).As<RevealObjectEvent>().RevealObjects.at(0));
    EXPECT_EQ(booster.BoosterType, BoosterType::Thunder);
    EXPECT_EQ(booster.BoosterAmount, 3);
    EXPECT_EQ(Ada.TextOf("Checkpoint1"), "10 Thunder x3");
    EXPECT_TRUE(Ada.IsShown("Checkpoint1/Step/Checkmark"));

    CloseLadder();
    // Of the two rewards one is left, so the badge with a count gives way to the one for a single
    // reward.
    EXPECT_FALSE(Ada.IsShown("MultipleRewardsBadge"));
    EXPECT_TRUE(Ada.IsShown("ClaimRewardBadge/Icon"));
    // The count of 2 was reported when the ladder was opened, before the claim.
    for (const char* line :
         {"UIClick LadderHomeButton HomeScreen", "LadderHomeButtonClaimRewardButtonNumOfUnclaimedRewards 2",
          "LadderCheckpointButton Reward 1", "UIClick LadderBackButton LadderScreen"}) {
        EXPECT_TRUE(Contains(Ada.Analytics.Lines(), line)) << line;
    }
}

TEST_F(LadderScreen, ASecondTapOnAClaimedRewardClaimsNothing) {
    RestartWith(35, 35);
    OpenLadder();
    Claim(1);
    // Read after the first claim, so that the difference at the end comes from checkpoint 2 alone.
    const int gold = Gold();
    const auto& reveals = Ada.Watch(EventNames::OpenObjectRevealPopup);
    // The button is kept because its second click is sent directly, without a touch and before
    // another frame has passed.
    auto& button = Ada.Find("Checkpoint2/Card/Claim/ClaimButton").Get<Button>();
    Ada.Touch().Tap(button.Object());
    // As the tutorial's raised copy of the reward, which lies over the reveal, is tapped.
    button.Clicked.Emit();
    CloseReveal();

    EXPECT_EQ(reveals.size(), 1);
    EXPECT_THAT(Ada.TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(Offers(2));
    // Checkpoint 2 pays 50; a second claim would have made it 100.
    EXPECT_EQ(Gold(), gold + 50);
}

TEST_F(LadderScreen, AFailedClaimCanBeTriedAgainAndPaysOnce) {
    RestartWith(35, 35);
    OpenLadder();
    Claim(1);
    const int before = Gold();

    // The server pays for the first of these already; only its replies are lost.
    const std::pair<int, const char*> failures[] = {
        {503, ""}, {200, Refusal}, {200, R"({"data": {"checkPointId": 2}})"}};
    // In turn: an error status, a refusal with status 200, and a reply that names the checkpoint
    // but brings no reward. After each, the offer has to be back and the gold unchanged, as the
    // next round claims the same checkpoint.
    for (const auto& [status, body] : failures) {
        Ada.Link.AnswerWith(status, body, ClaimPath);
        Claim(2);
        EXPECT_TRUE(Offers(2)) << body;
        EXPECT_EQ(Gold(), before);
    }
    Ada.TakeErrors();

    // Removes the canned reply, so this claim gets the server's own answer.
    Ada.Link.Conditions().AlterResult = {};
    Claim(2);
    EXPECT_FALSE(Offers(2));
    // The server had paid before this claim, so the player ends with 50 more, not 100.
    EXPECT_EQ(Gold(), before + 50);
}

TEST_F(LadderScreen, AReplyThatComesAfterTheRevealStillEndsTheOffer) {
    RestartWith(10, 10);
    OpenLadder();
    Ada.Link.Conditions().IsStalled = true;
    Claim(1);
    // The reveal opens and closes without waiting for the server, but the offer stays until the
    // reply confirms the claim.
    EXPECT_TRUE(Offers(1));

    Ada.Link.Conditions().IsStalled = false;
    StepFor(500ms);
    EXPECT_FALSE(Offers(1));
}

TEST_F(LadderScreen, BackLeadsHomeSoonAfterAClaimWhenEverItsReplyComes) {
    RestartWith(85, 85);
    int checkpoint = 0;
    // Each delay needs an unclaimed reward, so the rounds use up checkpoints 1 to 4, which 85
    // trophies have unlocked.
    for (const auto delay : {0ms, 300ms, 1500ms, 2500ms}) {
        SCOPED_TRACE(delay.count());
        OpenLadder();
        Ada.Link.Conditions().Delay = delay;
        Ada.Tap(fmt::format("Checkpoint{}/Card/Claim/ClaimButton", ++checkpoint));
        CloseReveal();
        StepFor(1s);
        Ada.Tap("LadderClose");
        StepFor(1s);
        EXPECT_EQ(Ada.ActiveScreen(), "Home");
        // New requests are fast again, and the three seconds let a reply that is still under way
        // arrive before the next round opens the ladder.
        Ada.Link.Conditions().Delay = {};
        StepFor(3s);
    }
}

TEST_F(LadderScreen, AFeatureAndAStudioEachRevealThemselvesOnce) {
    for (const auto& [trophies, type] : {std::pair{110, RevealType::Single}, {160, RevealType::GameMode}}) {
        RestartWith(trophies, trophies);
        const auto& reveals = Ada.Watch(EventNames::OpenObjectRevealPopup);
        OpenLadder();
        // The reveal starts by itself, but not before the ladder has scrolled and its bar has
        // grown.
        EXPECT_TRUE(reveals.empty());
        CloseReveal();
        // Time for a second reveal to show up, if there were one; the count below must stay at 1.
        StepFor(3s);

        ASSERT_EQ(reveals.size(), 1u);
        EXPECT_EQ(reveals.front().As<RevealObjectEvent>().RevealType, type);
    }
    EXPECT_TRUE(Ada.IsShown("Studio1/Base/Indicator"));
    EXPECT_TRUE(Ada.IsShown("Studio2/Base/Banner/Locked"));
}

TEST_F(LadderScreen, ARedrawnBadgeForgetsItsPictureAndItsAnimation) {
    EXPECT_TRUE(Ada.IsShown("NextRewardBadge/Booster"));
    StepFor(5s);

    // Changes only the client's own copy of the user. The badge is not redrawn until the event
    // below is fired.
    Ada.GetService<Network::IUserDataService>().EditUserInfo(
        [](UserInfoModel& user) { user.Progress.value().Trophy = 20; });
    Ada.Fire(EventNames::UserInfoUpdated);
    StepFor(5s);
    // The first badge had been up for over five seconds when it was redrawn. If its animation ran
    // on, it would hide the new badge too early; instead the badge is still here after five
    // seconds and gone after ten.
    EXPECT_TRUE(Ada.IsShown("NextRewardBadge/Icon"));
    EXPECT_FALSE(Ada.IsShown("NextRewardBadge/Booster"));

    StepFor(5s);
    EXPECT_FALSE(Ada.IsShown("NextRewardBadge"));
}

} // namespace
} // namespace Game::Ladder
