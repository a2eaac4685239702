/*
 * Puts users into the user data service and reads them back through it and through the economy,
 * booster, streak and wheel services around it. Most tests fire UpdateUserInfo with a JSON user
 * and then compare what the services make of it, together with definitions that are set
 * separately. The claims and the crediting calls go through the fake server instead, so those
 * tests step the fixture before they look at the result.
 */
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/economy/crediting_calls.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/progressive_events/i_progress_event_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/net/user/i_user_on_fire_service.h"
#include "client/net/user/i_winners_wheel_service.h"
#include "client/net/user/user_events.h"
#include "platform/core/lists.h"
#include "tests/client/net/connection_fixture.h"

namespace Game::Network {
namespace {

using namespace Gameplay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The getters look their service up and ask it at each call, so the same expression can be checked
// again after every change of user or definitions.
class UserData : public Testing::ConnectionFixture {
protected:
    IUserDataService& Users() { return GetService<IUserDataService>(); }
    OnFireUserDataStruct Streak() { return GetService<IUserOnFireService>().GetUserOnFireUserData(); }
    std::optional<WinnersWheelData> Wheel() { return GetService<IWinnersWheelService>().GetWinnersWheelData(); }
    int Gold() { return GetService<IEconomyService>().GetCurrencyAmount(CurrencyTypes::Gold); }
    int Trophies() { return GetService<IEconomyService>().GetTrophyAmount(); }

    // Goes through the event and not through SetUserInfo, so the handling of UpdateUserInfo is
    // tested along with the stored result.
    void SetUser(std::string_view json) {
        Fire(EventNames::UpdateUserInfo, UpdateUserInfoEvent{FromJson<UserInfoModel>(json)});
    }

    void DefineEvents(std::string_view json) {
        GetService<ProgressiveEvents::IProgressEventDefinitionService>().SetProgressiveEventDefinitions(
            FromJson<std::vector<ProgressiveEventModel>>(json));
    }

    // Reduces checkpoints to their ids, so that ElementsAre can compare both membership and order
    // with plain numbers.
    static std::vector<int> IdsOf(const std::vector<UserLadderCheckpointModel>& checkpoints) {
        return Transformed(checkpoints, &UserLadderCheckpointModel::CheckpointId);
    }
};

TEST_F(UserData, AnswersWithoutAUserAndWithoutItsRecords) {
    // The callback fails the test if it runs at all: without a user an edit must be dropped, not
    // applied to a default one.
    Users().EditUserInfo([](UserInfoModel&) { FAIL(); });
    Users().UpdateUserBoosters({{}});
    EXPECT_FALSE(Users().UserId());

    // The first round has no user; the second has one with nothing but an empty ladder. Both must
    // give the same answers, so callers need not tell the two apart.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Users().GetUnlockedCheckpoints(), IsEmpty());
        EXPECT_THAT(Users().GetSelectionBoosters(), IsEmpty());
        EXPECT_FALSE(Streak().IsUnlocked);
        // With no reward to take the time from, the answer is ten minutes ahead of the test's
        // clock. The exact comparison holds only while that clock stands still between the two
        // reads.
        EXPECT_EQ(Streak().CancelledAt, Clock.UtcNow() + 10min);
        EXPECT_FALSE(Wheel());
        EXPECT_EQ(Gold() + Trophies(), 0);
        SetUser(R"({"userLadder":{}})");
    }
    // CurrencyTypes{1} is refused with an exception, whereas gold without a user is simply 0.
    EXPECT_THROW(GetService<IEconomyService>().GetCurrencyAmount(CurrencyTypes{1}), std::out_of_range);
}

TEST_F(UserData, OffersOwnedBoostersFirstInTheOrderOfTheirDefinitions) {
    using enum BoosterType;
    GetService<IBoosterDefinitionService>().SetBoostersConfigData(
        {{.BoosterType = Thunder}, {.BoosterType = MrX}, {.BoosterType = PaintBrush}, {.BoosterType = Salvo}});
    SetUser("{}");
    // MrX has quantity 0 and still counts as owned, because being listed decides it. MrX comes
    // before Salvo as in the definitions, although the user's list has them the other way round.
    // None has no definition and drops out.
    Users().UpdateUserBoosters({{.BoosterType = Salvo, .Quantity = 2}, {.BoosterType = MrX}, {.BoosterType = None}});
    EXPECT_EQ(Users().GetSelectionBoosters(),
              (std::vector<SelectionBoosterModel>{{MrX, 0, true}, {Salvo, 2, true}, {Thunder}, {PaintBrush}}));
}

TEST_F(UserData, TheCountryOutlastsTheServersReplies) {
    SetUser("{}");
    Users().EditUserInfo([](UserInfoModel& user) { user.CountryCode = Country::CountryCode::UnitedStates; });
    // This reply names no country. Storing it as it stands would wipe the edited one, so the old
    // country is carried over while the name comes from the reply.
    SetUser(R"({"name":"Ada"})");
    EXPECT_EQ(Users().UserInfo().value().Name, "Ada");
    EXPECT_EQ(Users().UserInfo().value().CountryCode, Country::CountryCode::UnitedStates);
}

TEST_F(UserData, TheStudioChoosesTheGameMode) {
    // For these values the mode is the studio plus two, held between 0 and 3: -1 gives 1, and 1
    // gives 3. The largest int would overflow if two were added before the limit is applied.
    for (const auto& [studio, mode] : {std::pair{-2, 0}, {-1, 1}, {0, 2}, {1, 3}, {2147483647, 3}}) {
        UserInfoModel user;
        user.CurrentStudio = studio;
        Users().SetUserInfo(user);
        EXPECT_EQ(ToNumber(Users().GetActiveGameMode()), mode);
    }
}

TEST_F(UserData, ClaimsOnlyWhatIsClaimable) {
    SetUser(R"({"userLadder":{"unlockedCheckpoints":[{"checkpointId":1,"isClaimed":true},{"checkpointId":2},
                                                     {"checkpointId":3}]}})");
    EXPECT_THAT(IdsOf(Users().GetClaimedCheckpoints()), ElementsAre(1));
    EXPECT_THAT(IdsOf(Users().GetClaimableCheckpoints()), ElementsAre(2, 3));

    // Checkpoint 1 is already claimed and 4 was never unlocked; both end in an error.
    Users().ClaimLadderCheckpointReward(1);
    Users().ClaimLadderCheckpointReward(4);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Can’t claim 1 because it’s not claimable!"), HasSubstr("claim 4")));

    // With two claims under way, each must take its own reply, or the later one's data would be lost.
    Server.OnRequest = [this](const auto&) {
        // The gold in a reply is the number of requests received so far, which makes the two
        // replies differ. Ending at 2 means that the second claim's data arrived as well.
        const auto reply =
            R"({"data":{"userInfo":{"economy":{"gold":)" + std::to_string(Server.Requests.size()) + "}}}}";
        return Net::HttpResponse{.Body = reply};
    };
    Users().ClaimLadderCheckpointReward(2);
    Users().ClaimLadderCheckpointReward(3);
    Step(2);
    // The first request of all is the claim of 2, so the refused claims of 1 and 4 sent nothing.
    EXPECT_THAT(Server.Requests.at(0).Body, HasSubstr(R"("CheckPointId":2)"));
    EXPECT_EQ(Gold(), 2);
}

TEST_F(UserData, TellsWhereTheStreakStands) {
    // The cycle order counts from zero: order 1 picks the second entry, with its target of 5.
    DefineEvents(R"([{"eventCode":"OnFire","cycle":[{"targetCount":3},{"targetCount":5}]}])");
    SetUser(R"({"progressiveEvents":[{"eventCode":"OnFire","currentCount":2,"currentCycleOrder":1}],
                "activeRewards":[{"sourceId":"Other"}]})");
    EXPECT_THAT(Streak(), testing::FieldsAre(2, 5, true, false, testing::_));

    // Order 2 lies past the two entries, so no target is left and it reads 0. This time the
    // reward's source is OnFire itself, so the streak burns until that reward's cancelledAt; the
    // reward from Other above did not count.
    SetUser(R"({"progressiveEvents":[{"eventCode":"OnFire","currentCycleOrder":2}],
                "activeRewards":[{"sourceId":"OnFire","cancelledAt":"2030-01-01T00:00:00Z"}]})");
    EXPECT_THAT(Streak(), testing::FieldsAre(0, 0, true, true, DateTime::Parse("2030-01-01T00:00:00Z")));
}

TEST_F(UserData, TellsWhereTheWheelStands) {
    SetUser(
        R"({"progressiveEvents":[{"eventCode":"WinnersWheel","currentCount":3,"status":2,"lastGainedRewardIndex":1}]})");
    // Progress alone makes no wheel, as target and rewards come from the definitions.
    EXPECT_FALSE(Wheel());

    // The null reward must keep its place. If it were dropped, the coins would move from index 1
    // to 0 and the last gained index of 1 would point past the end.
    DefineEvents(R"([{"eventCode":"WinnersWheel","cycle":[{"targetCount":4,
                      "rewards":[null,{"rewardType":1,"isGrandPrize":false,"count":5}]}]}])");
    EXPECT_THAT(Wheel().value(), testing::FieldsAre(3, 4, true, SizeIs(2), 1));
    EXPECT_EQ(std::get<CoinRewardModel>(Wheel().value().WheelRewards.at(1).value()).Count, 5);

    SetUser(R"({"progressiveEvents":[{"eventCode":"WinnersWheel","status":1}]})");
    EXPECT_FALSE(Wheel().value().IsSpinActive);
    // With a single cycle defined, order 1 is past the end. The streak answers that with zeros,
    // the wheel with no data at all.
    SetUser(R"({"progressiveEvents":[{"eventCode":"WinnersWheel","currentCycleOrder":1}]})");
    EXPECT_FALSE(Wheel());
}

TEST_F(UserData, TakesOnlyTheTotalFromACreditingReply) {
    SetUser(R"({"progress":{"trophy":1,"rank":9}})");
    // Watched only after SetUser, so that an update set off by the user's arrival is not counted.
    const auto& updates = Watch(EventNames::UserInfoUpdated);
    // The good reply comes first, so the two bad ones have totals to spoil: 120 and 30 must still
    // stand after them.
    for (const char* reply : {R"({"data":{"gold":120,"trophy":30}})", Testing::TwoErrors, R"({"data":null})"}) {
        ReplyWith(reply);
        GetService<INetworkService>().ApiCall(GoldUpdateCall({}));
        GetService<INetworkService>().ApiCall(TrophyUpdateCall({}));
        Step(2);
        EXPECT_EQ(Gold(), 120);
        EXPECT_EQ(Trophies(), 30);
    }
    EXPECT_EQ(Users().UserInfo().value().Progress.value().Rank, 9);
    // Six matches two calls in each of three rounds, so listeners hear of failed calls too.
    EXPECT_THAT(updates, SizeIs(6));
    EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(4), testing::Each(HasSubstr("Bir Hata Oluştu"))));
}

} // namespace
} // namespace Game::Network
