/*
 * Checks the ladder through Ada's REST calls: trophies are given, checkpoints unlock, and claims
 * are posted and their answers compared, partly as JSON. The definition is fetched once for each
 * test, and the ids and trophy counts written out here must agree with it.
 */
#include "shared/state/ladder/ladder_reward_claim_dto.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace ZQ::Tessaro::Shared;
using Platform::ToJson;

class LadderTest : public Testing::ServerFixture {
protected:
    LadderRewardClaimDto Claim(int id) {
        return Ada.Post<LadderRewardClaimDto>("ladder/claim", LadderRewardClaimDto{.CheckPointId = id});
    }

    std::vector<LadderCheckpointDefinitionModel> Checkpoints =
        Ada.Get<LadderDefinitionModel>("ladder/ladder-definitions").Checkpoints.value();
};

TEST_F(LadderTest, TheDefinitionSuitsTheTutorialAndTheLadderScreen) {
    EXPECT_EQ(Checkpoints.at(0).Trophy, 10);
    EXPECT_EQ(ToJson(Checkpoints.at(0).Rewards),
              R"([{"rewardType":40,"isRandom":false,"boosterRarity":1,"boosterType":1,"count":3,"isNew":false}])");
    EXPECT_EQ(Checkpoints.back().CheckpointType, LadderCheckpointType::MasterRank);

    std::map<std::string, int> trophies;
    // Rewards serve as the key, so a checkpoint is found by its prize wherever it stands; at
    // throws when no checkpoint pays it.
    for (const auto& checkpoint : Checkpoints) trophies[ToJson(checkpoint.Rewards)] = checkpoint.Trophy;
    const int onFire = trophies.at(R"([{"rewardType":20,"featureType":4}])");
    const auto& payouts = Server.Catalog.Payouts;
    // Four tutorial wins must not reach this checkpoint, and one normal win from there must not
    // reach studio 1 as well.
    EXPECT_GT(onFire, 4 * payouts.Tutorial.Win.Trophies);
    EXPECT_GT(trophies.at(R"([{"rewardType":30,"studioId":1}])"), onFire + payouts.Normal.Win.Trophies);
    EXPECT_TRUE(trophies.contains(R"([{"rewardType":30,"studioId":2}])"));
    EXPECT_FALSE(trophies.contains(R"([{"rewardType":30,"studioId":3}])"));
}

TEST_F(LadderTest, TheRankUnlocksAndOnlyPrizesWaitForAClaim) {
    GiveTrophies(Ada, 159);
    EXPECT_EQ(Ada.User().CurrentStudio, 0);
    GiveTrophies(Ada, 1);
    // The loss takes 15 of the 160 trophies. Rank keeps the 160, and with it the studio.
    Ada.Play(PlayerGameResultType::Lose);

    const UserInfoModel user = Ada.User();
    EXPECT_EQ(user.Progress.value().Trophy, 145);
    EXPECT_EQ(user.Progress.value().Rank, 160);
    EXPECT_EQ(user.CurrentStudio, 1);
    // Checkpoints 5 and 7 count as claimed without a call; the others wait with false.
    EXPECT_THAT(user.UserLadder.value().UnlockedCheckpoints.value(),
                ElementsAre(FieldsAre(1, false), FieldsAre(2, false), FieldsAre(3, false), FieldsAre(4, false),
                            FieldsAre(5, true), FieldsAre(6, false), FieldsAre(7, true)));
}

TEST_F(LadderTest, AClaimPaysOnceAndIsAnsweredAlikeEveryTime) {
    GiveTrophies(Ada, 60);
    // Checkpoint 4 is still out of reach at 60 trophies and the other ids name none; the refusal
    // is the same.
    for (const int id : {4, 0, -1, 999})
        EXPECT_EQ(Ada.RefusalOf("ladder/claim", LadderRewardClaimDto{.CheckPointId = id}), "nothing_to_claim");

    const auto first = Claim(3);
    EXPECT_EQ(first.CheckPointId, 3);
    EXPECT_THAT(ToJson(first.Rewards), HasSubstr(R"("boosterType":2,"count":3,"isNew":true)"));
    EXPECT_EQ(ToJson(Claim(2).Rewards), R"([{"rewardType":10,"count":50}])");
    Claim(2);

    const auto again = Claim(3);
    EXPECT_EQ(ToJson(again.Rewards), ToJson(first.Rewards));
    const UserInfoModel& user = again.UserInfo.value();
    // 100 gold from the start and 50 from checkpoint 2, which was claimed twice and paid once.
    EXPECT_EQ(user.Economy.value().Gold, 150);
    EXPECT_THAT(user.Boosters.value(), ElementsAre(_, FieldsAre(_, BoosterType::MrX, 3, _, false)));
    EXPECT_THAT(user.UserLadder.value().UnlockedCheckpoints.value(),
                ElementsAre(FieldsAre(1, false), FieldsAre(2, true), FieldsAre(3, true)));
}

TEST_F(LadderTest, ClimbingToTheTopUnlocksEveryBooster) {
    GiveTrophies(Ada, 5000);
    for (const auto& checkpoint : Checkpoints) Claim(checkpoint.Id);
    EXPECT_THAT(Ada.User().Boosters.value(), SizeIs(4));
    EXPECT_EQ(Ada.User().CurrentStudio, 2);
}

} // namespace
