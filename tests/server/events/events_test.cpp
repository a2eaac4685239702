/*
 * Plays matches with chosen outcomes and follows two progressive events: a wheel that gives a spin
 * for three wins, and a streak that starts a timed bonus after three wins in a row. The fixture's
 * helpers read the player's state anew from the server, while the definitions are read once for
 * each test. A spin has to be earned by wins before it can be claimed.
 */
#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace ZQ::Tessaro::Shared;
using enum PlayerGameResultType;
using Platform::ToJson;

constexpr const char* ClaimCall = "progressive-event/claim";
const ProgressiveEventClaimRewardDto Spin{.Type = ProgressiveEventType::Wheels, .EventCode = "WinnersWheel"};

class EventsTest : public Testing::ServerFixture {
protected:
    void Play(std::initializer_list<PlayerGameResultType> outcomes) {
        for (const auto outcome : outcomes) Ada.Play(outcome);
    }

    UserProgressiveEventModel Wheel() { return Ada.User().ProgressiveEvents.value().at(0); }
    // The streak is the second entry and exists only once it is unlocked; before that, at(1)
    // throws.
    UserProgressiveEventModel Streak() { return Ada.User().ProgressiveEvents.value().at(1); }

    std::vector<ProgressiveEventModel> Definitions =
        Ada.Get<std::vector<ProgressiveEventModel>>("progressive-event/definitions");
    // Slots is built from Definitions, so it must stay declared after it: members are initialized
    // in the order of their declaration.
    std::vector<Platform::AnyJson> Slots = Definitions.at(0).Cycle.value().at(0).Rewards.value();
};

TEST_F(EventsTest, RewardsHaveTheKeysAndKindsThatTheClientReads) {
    EXPECT_THAT(Slots, SizeIs(8));
    for (const auto& slot : Slots)
        EXPECT_THAT(ToJson(slot), ContainsRegex(R"(^\{"rewardType":(1|16),"isGrandPrize":)"));

    const ProgressiveEventModel& streak = Definitions.at(1);
    EXPECT_EQ(streak.EventCode, "OnFire");
    EXPECT_EQ(streak.Type, ProgressiveEventType::WinStreak);
    EXPECT_THAT(ToJson(streak.Cycle.value().at(0).Rewards),
                StartsWith(R"([{"rewardType":64,"isGrandPrize":false,"duration":20,"items":[{"resultType":1,)"));
}

TEST_F(EventsTest, WinsEarnASpinThatWaitsUnchanged) {
    Play({Win, Lose, Draw, Win});
    // The loss and the draw between the two wins neither add to the count nor reset it.
    EXPECT_EQ(Wheel().CurrentCount, 2u);
    EXPECT_EQ(Wheel().Status, ProgressiveEventStatus::InProgress);
    EXPECT_EQ(Ada.RefusalOf(ClaimCall, Spin), "nothing_to_claim");

    Play({Win});
    const auto waiting = Wheel();
    EXPECT_EQ(waiting.Status, ProgressiveEventStatus::WaitClaim);
    // A waiting spin can be claimed only as the wheel's: naming the other event does not release
    // it.
    EXPECT_EQ(Ada.RefusalOf(ClaimCall, ProgressiveEventClaimRewardDto{.EventCode = "OnFire"}), "nothing_to_claim");
    Play({Win, Win, Win});
    // Wins beyond the third are not saved up for the next spin, and they do not draw another slot.
    // The whole state is compared, so either would show.
    EXPECT_EQ(ToJson(Wheel()), ToJson(waiting));
}

TEST_F(EventsTest, ASpinPaysTheDrawnSlotOnceAndUnlocksNoBooster) {
    std::set<int> drawn;
    for (int round = 0; round < 30; ++round) {
        Play({Win, Win, Win});
        // The slot is fixed by the third win, before anything is claimed, which is why it can be
        // read here and compared with what the claim pays.
        const int slot = Wheel().LastGainedRewardIndex;
        drawn.insert(slot);
        const UserInfoModel before = Ada.User();

        const auto claim = Ada.Post<ProgressiveEventClaimRewardDto>(ClaimCall, Spin);
        EXPECT_EQ(ToJson(claim.Reward), ToJson(Slots.at(slot)));
        // A claim sent again gets the first reply, with the same user in it, instead of
        // "nothing_to_claim" or a second prize.
        EXPECT_EQ(ToJson(Ada.Post<ProgressiveEventClaimRewardDto>(ClaimCall, Spin)), ToJson(claim));

        const UserInfoModel& after = claim.UserInfoModel.value();
        // A slot pays either gold or Thunder, so one of the two differences is zero and their sum
        // equals the count, whichever it was.
        const int gained = after.Economy.value().Gold - before.Economy.value().Gold +
                           after.Boosters.value().at(0).Quantity - before.Boosters.value().at(0).Quantity;
        EXPECT_EQ(gained, Platform::Read<int>(claim.Reward.Reader().Member("count")));
        EXPECT_EQ(after.ProgressiveEvents.value().at(0).CurrentCount, 0u);
        EXPECT_EQ(after.ProgressiveEvents.value().at(0).Status, ProgressiveEventStatus::InProgress);
    }
    // Thirty spins reach five of the eight slots. Slots 3, 5 and 7 must never be drawn for this
    // account.
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 4, 6));
}

TEST_F(EventsTest, TheStreakCountsWinsInARowOnceItIsUnlocked) {
    Play({Win, Win, Win, Win});
    // Four wins bring 4 x 25 = 100 trophies, which is not yet enough for the streak. The fifth
    // unlocks it but is not counted itself, so it starts at 0.
    EXPECT_THAT(Ada.User().ProgressiveEvents.value(), SizeIs(1));
    Play({Win});
    EXPECT_EQ(Streak().CurrentCount, 0u);

    Play({Win, Win, Lose, Win, Draw, Win});
    // The loss sets the count back to 0, and the draw leaves it alone: win, draw, win makes 2, one
    // short of a fire.
    EXPECT_EQ(Streak().CurrentCount, 2u);
    EXPECT_THAT(Ada.User().ActiveRewards.value(), IsEmpty());
}

TEST_F(EventsTest, AFirePaysABonusUntilItsTimeIsUp) {
    // With 110 trophies the streak is unlocked from the start, so the first win counts.
    GiveTrophies(Ada, 110);
    Play({Win, Win});
    // The third win lights the fire but does not profit from it: it has the usual reward line and
    // no second one.
    EXPECT_THAT(Ada.Play(Win).Rewards.value().Rewards.value(), SizeIs(1));
    const auto endsAt = Clock.UtcNow() + 20min;

    Clock.Advance(20min - 1s);
    // A loss earns no bonus while the fire burns, nor does it put the fire out, as the win after
    // it shows.
    EXPECT_THAT(Ada.Play(Lose).Rewards.value().Rewards.value(), SizeIs(1));
    const PlayerRewardModel rewards = Ada.Play(Win).Rewards.value();
    EXPECT_EQ(rewards.Rewards.value().at(1).SourceId, "OnFire");
    // The bonus lifts the win's usual 25 trophies and 5 gold to 35 and 10. It does not prolong the
    // fire, whose end is unchanged below.
    EXPECT_EQ(rewards.ProgressReward.value().Trophy, 35);
    EXPECT_EQ(rewards.EconomyReward.value().Gold, 10);
    EXPECT_THAT(Ada.User().ActiveRewards.value(), ElementsAre(FieldsAre(_, "OnFire", _, endsAt, _, _)));

    // The fire is over at exactly 20 minutes, not one moment after.
    Clock.Advance(1s);
    EXPECT_THAT(Ada.User().ActiveRewards.value(), IsEmpty());
    EXPECT_THAT(Ada.Play(Win).Rewards.value().Rewards.value(), SizeIs(1));
    // The count is 1 and not 2, so the win made during the fire does not count towards the next
    // one.
    EXPECT_EQ(Streak().CurrentCount, 1u);
}

} // namespace
