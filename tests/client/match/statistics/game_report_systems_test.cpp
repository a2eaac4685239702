/*
 * Ends matches with chosen results and checks the analytics events that follow. Finish sends a
 * result from the rules side and steps the match so that the client can handle it, and the tests
 * then read what Analytics recorded. One test compares short lines for several kinds of result,
 * the other looks into the attributes of a full report.
 */
#include "client/net/user/i_user_data_service.h"
#include "shared/state/game/game_result_model.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

class GameReport : public Testing::MatchFixture {
protected:
    static GameResultModel Result(GameResultType type, std::optional<Guid> winner) {
        // The rival is listed first, so the report has to find each score by player id and not by
        // position.
        return {type, winner, {{{.PlayerId = RivalId, .Score = 30}, {.PlayerId = MyId, .Score = 42}}}};
    }

    void Finish(const GameResultModel& result) {
        SendFromRules<GameplayMessageType::GameFinished>(result);
        Step(3);
    }
};

TEST_F(GameReport, OnlyAWinIsAWinAndASurrenderIsReportedFirst) {
    const Guid me = Guid::Parse(MyId);
    // A loss and a game without a winner both give 0. The last two cases, a server error and a
    // result that lacks the rival's score, expect no event at all.
    const std::pair<GameResultModel, std::vector<std::string>> cases[] = {
        {Result(GameResultType::Normal, me), {"GameResult 1"}},
        {Result(GameResultType::Normal, Guid::Parse(RivalId)), {"GameResult 0"}},
        {Result(GameResultType::Normal, std::nullopt), {"GameResult 0"}},
        {Result(GameResultType::Surrender, me), {"Surrender 42 30 1", "GameResult 1"}},
        {{.ResultType = GameResultType::ServerError}, {}},
        {{GameResultType::Normal, me, {{{.PlayerId = MyId, .Score = 42}}}}, {}},
    };
    for (const auto& [result, expected] : cases) {
        StartMatch({.IsRivalBot = false});
        // Drops what starting this match and the earlier cases recorded, so the lines below come
        // from this result alone.
        Analytics.Events.clear();
        Finish(result);
        // The same result arrives twice, yet each expected line appears once: a repeated finish
        // must not be reported again.
        Finish(result);
        EXPECT_EQ(Analytics.Lines(), expected);
        LeaveMatch();
    }
}

TEST_F(GameReport, ItHoldsTheCountersTheScoresAndTheUsersHoldings) {
    StartMatch({.MyBooster = BoosterType::Salvo, .IsRivalBot = false});
    GetService<Network::IUserDataService>().EditUserInfo([](UserInfoModel& user) {
        user.Economy->Gold = 700;
        user.Progress->Trophy = 80;
    });
    const GameEntity counts = Board().countContainerEntity();
    // The counters are written straight to the board, so the report can be checked against known
    // numbers without playing the moves.
    counts.ReplaceTotalBasicMatch(5);
    counts.ReplaceTotalRocketDestroyed(2);
    counts.ReplaceTotalUsedTools({ToolType::Hammer});
    Finish(Result(GameResultType::Surrender, std::nullopt));

    ASSERT_EQ(Analytics.Events.size(), 2u);
    const auto& report = Analytics.Events.back();
    ASSERT_EQ(report.Attributes.size(), 37u);
    // A surrender sends two events. The first carries exactly the six attributes with which the
    // full report of 37 begins, in the same order.
    EXPECT_THAT(Analytics.Events.front().Attributes,
                testing::ElementsAreArray(report.Attributes.begin(), report.Attributes.begin() + 6));

    // The values follow from the setup above: Hammer is the only used tool, so just the first tool
    // flag is true, and the score difference is 42 - 30 = 12.
    const std::pair<const char*, std::string> expected[] = {
        {"basicMatchCount", "5"},  {"noMove", "true"},         {"arrowCount", "2"},
        {"selectedTool1", "true"}, {"selectedTool2", "false"}, {"activatedBoosterType", ToJson(BoosterType::Salvo)},
        {"goldStatus", "700"},     {"trophyStatus", "80"},     {"isTutorialGame", "true"},
        {"playerScore", "42"},     {"rivalScore", "30"},       {"scoreDifference", "12"},
        {"hasSuspended", "false"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(report.Attribute(key), value) << key;
    // The attribute is text, so it is parsed and compared with a tolerance instead of as an exact
    // string.
    EXPECT_NEAR(std::stof(report.Attribute("totalMatchTime")), Board().gameTime().Value, 0.1);
}

} // namespace
} // namespace Game::Gameplay
