/*
 * Checks where the client takes its ladder definitions from and what it makes of incomplete ones.
 * Serve sets the reply to the definitions request, a boot makes the client load them, and the
 * tests then look at the service, the stored copy or the screen.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "client/ladder/definition/i_ladder_definition_service.h"
#include "client/ladder/definition/ladder_reward_extension.h"
#include "tests/client/ladder/ladder_fixture.h"

namespace Game::Ladder {
namespace {

class LadderDefinition : public LadderFixture {
protected:
    const auto& Checkpoints() { return Ada.GetService<ILadderDefinitionService>().GetAllCheckpointDefinitions(); }
    IPersistenceService& Store() { return Ada.GetService<IPersistenceService>(); }

    // Takes the checkpoint objects as JSON, separated by commas, and wraps them in the envelope of
    // a successful reply.
    void Serve(const std::string& checkpoints) {
        Ada.Link.AnswerWith(200, R"({"data": {"checkpoints": [)" + checkpoints + "]}}", DefinitionsPath);
    }
};

TEST(LadderRewards, OnlyAClaimSaysWhetherABoosterIsNew) {
    const auto booster = FromJson<AnyJson>(R"({"rewardType": 40, "boosterType": 4, "isNew": true})");

    // The same JSON says isNew is true, but with false as the second argument that is ignored. The
    // missing count becomes 0.
    const auto promised = std::get<LadderBoosterRewardModel>(LadderRewardExtension::GetReward(booster, false).value());
    EXPECT_EQ(promised.BoosterType, BoosterType::Salvo);
    EXPECT_EQ(promised.Count, 0);
    EXPECT_FALSE(promised.IsNew);
    EXPECT_TRUE(
        std::get<LadderBoosterRewardResultModel>(LadderRewardExtension::GetReward(booster, true).value()).IsNew);
    EXPECT_FALSE(LadderRewardExtension::GetReward(FromJson<AnyJson>(R"({"count": 3})"), false));
}

TEST_F(LadderDefinition, TheStoredCopyServesUntilItIsOutdatedOrDamaged) {
    FirstBoot();
    const std::string fetched = ToJson(Checkpoints());
    const auto& definitions = Ada.GetService<ILadderDefinitionService>();
    // The limit is inclusive: 159 trophies reach no studio and give -1, while exactly 160 already
    // give studio 7.
    EXPECT_EQ(definitions.GetFirstStudioIdBelowGivenTrophy(159), -1);
    EXPECT_EQ(definitions.GetFirstStudioIdBelowGivenTrophy(160), 7);
    EXPECT_EQ(definitions.GetFirstStudioIdBelowGivenTrophy(5000), 10);

    // The server now offers a single checkpoint, so an unchanged list after the boot can only come
    // from the stored copy.
    Serve(R"({"id": 1})");
    Boot(Ada);
    EXPECT_EQ(ToJson(Checkpoints()), fetched);

    // A version that cannot be read counts as outdated. The replies hold one and then two
    // checkpoints, so the sizes show that each boot fetched again.
    Store().SaveData("LadderDefinitionVersionKey", "no version");
    Boot(Ada);
    EXPECT_EQ(Checkpoints().size(), 1u);

    Serve(R"({"id": 1}, {"id": 2})");
    Store().SaveData("LadderDefinitionKey", "{}");
    Boot(Ada);
    EXPECT_EQ(Checkpoints().size(), 2u);
}

TEST_F(LadderDefinition, HalfALadderIsUsedButNotStored) {
    // The unknown reward 60 becomes an empty entry, so the coins keep index 1. The second
    // checkpoint has a count that is no number and is left out, with one error.
    Serve(R"({"id": 1, "rewards": [{"rewardType": 60}, {"rewardType": 10, "count": 5}]},
             {"id": 2, "rewards": [{"rewardType": 10, "count": "many"}]})");
    FirstBoot();

    EXPECT_EQ(Ada.TakeErrors().size(), 1u);
    ASSERT_EQ(Checkpoints().size(), 1u);
    const auto& rewards = Checkpoints().front().Rewards.value();
    EXPECT_FALSE(rewards.at(0).HasValue());
    EXPECT_EQ(rewards.at(1).As<LadderCoinRewardModel>().value().Count, 5);
    // Storing the shortened list would let the next boot take it for the whole ladder.
    EXPECT_FALSE(Store().HasKey("LadderDefinitionKey"));
}

TEST_F(LadderDefinition, WithoutOneTheLadderIsItsFirstStudio) {
    // The refusal comes with status 200, so the failure has to be recognised from the body.
    Ada.Link.AnswerWith(200, Refusal, DefinitionsPath);
    FirstBoot();
    EXPECT_EQ(Ada.CountLogged("Request Error: Not now"), 1);
    EXPECT_EQ(Ada.TakeErrors().size(), 1u);
    EXPECT_TRUE(Ada.Shows("0/-"));

    OpenLadder();
    EXPECT_TRUE(Ada.Shows("Star Observatory"));
    CloseLadder();
}

TEST_F(LadderDefinition, ACheckpointWithoutAKnownRewardIsOnlyAMarker) {
    Serve(R"({"id": 1, "trophy": 10, "checkpointType": 3, "rewards": [{"rewardType": 60}]},
             {"id": 2, "trophy": 20, "checkpointType": 2},
             {"id": 3, "trophy": 30, "checkpointType": 1, "rewards": []},
             {"id": 4, "trophy": 40, "checkpointType": 3, "rewards": [{"rewardType": 10, "count": 7}]})");
    FirstBoot();
    RestartWith(10, 10);
    OpenLadder();

    // An unknown reward and no rewards at all look the same: only the trophies are shown, whereas
    // checkpoint 4 adds its coins.
    EXPECT_EQ(Ada.TextOf("Checkpoint1"), "10");
    EXPECT_EQ(Ada.TextOf("Checkpoint2"), "20");
    EXPECT_EQ(Ada.TextOf("Studio0/Checkpoint4"), "40 Gold 7");
    EXPECT_FALSE(Ada.Shows("30"));
}

} // namespace
} // namespace Game::Ladder
