/*
 * Spins the prize wheel against the test server and checks where the disc stops, what is paid and
 * that the player gets home, even after failed claims, with odd slots or without a wheel. EarnSpin
 * writes the wins and the winning slot into the server's account and restarts, while Reopen
 * changes the client's own data and opens the screen anew. The tap on SpinButton already claims
 * the reward, so the payment is settled before the disc stops. ClaimAndGoHome then goes from the
 * reveal back to the home screen.
 */
#include "client/net/progressive_events/i_progress_event_definition_service.h"
#include "shared/state/rewards/reward_models.h"
#include "tests/journeys/holdings_fixture.h"

namespace Game::Screens {
namespace {

using LocalServer::Account;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class WinnersWheel : public HoldingsFixture {
protected:
    // Slot 1 pays three Thunder and slot 4 pays 150 coins, as the reveals below show.
    static constexpr int ThunderSlot = 1;
    static constexpr int GrandPrizeSlot = 4;

    void EarnSpin(int slot) {
        // Three wins fill the bar, which counts up to 3, and so earn the spin.
        Restart([slot](Account& account) { account.Wheel = {.Wins = 3, .WinningSlot = slot}; });
        Reach(Ada, "SpinButton");
        StepFor(500ms);
    }

    /// Opens the screen again, on a user and a wheel that the server would never send.
    void Reopen(int slot, const std::function<void(std::vector<AnyJson>&)>& changeRewards) {
        Ada.GetService<Network::IUserDataService>().EditUserInfo([slot](UserInfoModel& user) {
            for (auto& event : user.ProgressiveEvents.value()) event.LastGainedRewardIndex = slot;
        });
        auto& definitions = Ada.GetService<ProgressiveEvents::IProgressEventDefinitionService>();
        auto events = definitions.ProgressiveEventDefinitions();
        for (auto& event : events) {
            if (event.Type == ProgressiveEventType::Wheels) changeRewards(event.Cycle.value().at(0).Rewards.value());
        }
        // The loop above changed a copy, which takes effect only when it is set here.
        definitions.SetProgressiveEventDefinitions(events);

        // Home leads on to the wheel by itself while a spin is unspent, so the user and the
        // definitions must both be changed before this.
        Ada.Fire(EventNames::OpenHomeScreen);
        Reach(Ada, "PlayButton");
        Reach(Ada, "SpinButton");
        StepFor(500ms);
    }

    void ClaimAndGoHome() {
        // The disc turns for about ten seconds before the button comes, hence the longer limit.
        Reach(Ada, "ClaimButton", 13s);
        StepFor(1100ms);
        EXPECT_FALSE(Ada.IsShown("Wheel"));
        Ada.Tap("ClaimButton");
        ExpectHome(Ada);
    }
};

TEST_F(WinnersWheel, StopsOnTheServersSlotAndPaysOnce) {
    EarnSpin(GrandPrizeSlot);
    const auto& claims = Ada.Watch(EventNames::ClaimProgressiveEventRewardResponseReceived);
    // The slow link leaves the claim unanswered while the second tap falls, so a single response
    // at the end shows that the second tap claimed nothing.
    Ada.Link.Conditions().Delay = 300ms;
    TapTwice("SpinButton");
    StepUntil([&claims] { return !claims.empty(); });

    const SceneObject& disc = Ada.Find("Wheel/Disc");
    StepFor(5s);
    // 3780 degrees are ten full turns and another 180. After 5 s the disc should be about halfway,
    // at 1890; after 10.2 s it must stand exactly at the end.
    EXPECT_NEAR(disc.LocalRotation(), 3780 / 2, 60);
    EXPECT_FALSE(Ada.IsShown("SpinButton"));
    StepFor(5200ms);
    EXPECT_EQ(disc.LocalRotation(), 3780);

    const SceneObject& prize = Ada.Find("Reveal/CoinReward");
    EXPECT_NEAR(prize.WorldPosition().X, Ada.Find("Pointer").WorldPosition().X, 1);
    EXPECT_GT(prize.WorldPosition().Y, disc.WorldPosition().Y);
    EXPECT_NEAR(prize.LocalRotation(), 0, 0.1) << "It must not unwind the wheel's turns.";
    EXPECT_EQ(Ada.TextOf("Reveal/CoinReward"), "150");
    EXPECT_EQ(SpriteOf("Reveal/CoinReward/Coins"), "rewards/coins_large");

    ClaimAndGoHome();
    EXPECT_EQ(claims.size(), 1u);
    // The prize of 150 is in this sum once; paid twice it would be 400.
    EXPECT_EQ(OnServer().Gold, 250);
    EXPECT_EQ(Ada.TextOf("Gold"), "250");
    EXPECT_THAT(Ada.Analytics.Lines(),
                Contains("WinnersWheelReward ZQ.Tessaro.Shared.Rewards.CoinRewardModel 0 Wheels"));
}

TEST_F(WinnersWheel, CanBeSpunAgainAfterEveryKindOfFailureAndStillPaysOnce) {
    EarnSpin(ThunderSlot);
    // Expects a failure to have been arranged on the link beforehand. It checks that the disc has
    // not moved, then restores the link and waits for the message to go, so that the next tap
    // meets a clean screen.
    const auto spinInVain = [this] {
        Ada.Tap("SpinButton");
        StepUntil([this] { return Ada.Shows("Something went wrong."); });
        EXPECT_THAT(Ada.TakeErrors(), Contains(HasSubstr("Error claiming reward: ")));
        EXPECT_EQ(Ada.Find("Wheel/Disc").LocalRotation(), 0);
        Ada.Link.Conditions() = {};
        StepUntil([this] { return !Ada.Shows("Something went wrong."); });
    };
    // Three ways to fail: no answer at all, an error status, and a refusal inside a successful
    // answer.
    Ada.Link.Conditions().IsStalled = true;
    spinInVain();
    Ada.Link.AnswerWith(500, "", "claim");
    spinInVain();
    Ada.Link.AnswerWith(200, std::string(Refusal), "claim");
    spinInVain();

    Ada.Tap("SpinButton");
    Reach(Ada, "Reveal/BoosterReward");
    EXPECT_EQ(Ada.TextOf("Reveal/BoosterReward"), "x3");
    ClaimAndGoHome();
    Ada.Tap("PlayButton");
    Reach(Ada, "Thunder");
    // Three of these come from the one claim that succeeded; a second payment would show 11.
    EXPECT_EQ(Ada.TextOf("Thunder/Stock/Amount"), "8");
}

TEST_F(WinnersWheel, AnEmptyOrMissingSlotStillLeadsHome) {
    // Slot 0 holds the Tool reward put there below, which has no prefab; -1 and 8 point at no
    // reward.
    for (const int slot : {0, -1, 8}) {
        SCOPED_TRACE(slot);
        EarnSpin(0);
        Reopen(slot, [](std::vector<AnyJson>& rewards) { rewards.at(0) = ToolRewardModel{}; });
        EXPECT_THAT(Ada.TakeErrors(), ElementsAre(HasSubstr("Can't find prefab for reward type: Tool")));

        Ada.Tap("SpinButton");
        // With nothing to reveal or celebrate, the button must still come, as it is the way home.
        Reach(Ada, "ClaimButton");
        EXPECT_FALSE(Ada.IsShown("Celebration"));
        ClaimAndGoHome();
    }
}

TEST_F(WinnersWheel, ABarShownBeforeATechnicalWinIsPaidCountsIt) {
    TestClient& bob = BootRegular();
    Search(Ada);
    Search(bob);
    AwaitGame(Ada);
    const auto& waits = Ada.Watch(EventNames::TechnicalWinInitiated);
    const auto& results = Ada.Watch(EventNames::SocketGameEndResult);
    bob.Quit();
    StepUntil([&waits] { return !waits.empty(); }, 3min);
    // As the panel's way home does once the wait has run out.
    Ada.Fire(EventNames::OpenHomeScreen);
    Reach(Ada, "WheelBar");
    // The rival has left but the win is not yet paid, so the bar still stands at nothing.
    EXPECT_EQ(Ada.TextOf("WheelBar/WheelButton/Track/Count"), "0/3");
    StepUntil([&results] { return !results.empty(); }, 1min);
    StepFor(5s);
    EXPECT_EQ(OnServer().Wheel.Wins, 1);
    // No screen was opened in between: the bar already on show must take up the win.
    EXPECT_EQ(Ada.TextOf("WheelBar/WheelButton/Track/Count"), "1/3");

    // The win has been shown, and is not shown as a gain again.
    Ada.Fire(EventNames::OpenHomeScreen);
    Reach(Ada, "WheelBar");
    EXPECT_EQ(Ada.TextOf("WheelBar/WheelButton/Track/Count"), "1/3");
}

TEST_F(WinnersWheel, WithoutAWheelItTurnsBack) {
    Ada.GetService<ProgressiveEvents::IProgressEventDefinitionService>().SetProgressiveEventDefinitions({});
    Ada.Fire(EventNames::OpenWinnersWheelScreen);
    ExpectHome(Ada);
}

} // namespace
} // namespace Game::Screens
