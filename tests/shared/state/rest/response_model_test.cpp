/*
 * Checks the envelope of REST answers: success is worked out from the messages, new answers carry
 * the current time, and a full login is read from server JSON. Models that hold secrets write them
 * to JSON but not to log text.
 */
#include "shared/state/rest/response_model.h"

#include <gmock/gmock.h>

#include "shared/state/account/jwt_response_model.h"
#include "shared/state/account/login_models.h"
#include "shared/state/economy/buy_gold_dtos.h"

namespace ZQ::Tessaro::Shared {
namespace {

using namespace std::chrono_literals;
using Platform::DateTime;
using Platform::FromJson;
using testing::HasSubstr;
using testing::Not;

TEST(ResponseModel, FailsOnAnyMessageAboveAWarning) {
    const std::pair<std::string_view, bool> cases[] = {
        {"null", true},
        {"[]", true},
        {"[null]", true},
        {R"([{"type":0},{"type":1}])", true},
        {R"([{"type":1},null,{"type":2}])", false},
        {R"([{"type":4}])", false},
        {R"([{"type":7}])", false},
    };
    for (const auto& [messages, isSuccess] : cases) {
        // The sent flag is always the opposite of the expected one, so a pass proves that the
        // messages decide and the flag is ignored. Doubled braces are literal braces for fmt.
        const auto json = fmt::format(R"({{"data":null,"success":{},"messages":{}}})", !isSuccess, messages);
        EXPECT_EQ(FromJson<ResponseModel<bool>>(json).Success(), isSuccess) << messages;
    }
}

TEST(ResponseModel, IsASuccessOfThisMomentWhenNew) {
    // Taken before the response is made, so the default time can't be earlier.
    const auto before = Platform::UtcNow();
    ResponseModel<int> response{.Data = 5};
    EXPECT_GE(response.ServerDateTime, before);

    // A fixed time makes the whole JSON text comparable.
    response.ServerDateTime = DateTime::Parse("2024-05-01T12:30:00Z");
    EXPECT_EQ(Platform::ToJson(response),
              R"({"Messages":[],"ServerDateTime":"2024-05-01T12:30:00Z","Success":true,"Data":5})");
}

TEST(ResponseModel, CarriesALoginFromAServer) {
    const auto before = Platform::UtcNow();
    const auto response = FromJson<ResponseModel<LoginResult>>(R"({
        "data": {"result": 1, "token": "abc", "versions": {"clientVersion": "1.2", "ladderDataVersion": null},
                 "userInfo": {"name": "\u00C7a\u011Fr\u0131", "picture": "", "economy": {"gold": 250}, "tools": [],
                              "progress": {"completedTutorialGames": [1, 2], "trophy": 75, "rank": 80},
                              "progressiveEvents": [{"type": 10002, "gainedReward": {"count":5,"rewardType":1}}],
                              "activeRewards": [{"reward": {"duration": 60, "rewardType": 64}}, {}],
                              "addedLater": {"a": 1}}},
        "messages": [{"code": "old", "text": null, "type": 1}],
        "serverDateTime": "2024-05-01T15:30:00.1234567+03:00", "success": true})");
    const auto& login = response.Data.value();
    const auto& user = login.UserInfo.value();
    const auto& rewards = user.ActiveRewards.value();

    // The offset is applied, so 15:30 at +03:00 equals 12:30 UTC, and all seven digits of the
    // fraction are kept.
    EXPECT_EQ(response.ServerDateTime, DateTime::Parse("2024-05-01T12:30:00.1234567Z"));
    // A null text prints as nothing.
    EXPECT_EQ(response.Messages.value().at(0).ToString(), "Code: old, Text: , Type: Warning");
    EXPECT_EQ(login.Versions.value().ClientVersion, Platform::Version(1, 2));
    EXPECT_EQ(user.Name, "Çağrı");
    EXPECT_EQ(user.Progress.value().Trophy, 75);
    EXPECT_TRUE(user.Picture && user.Tools) << "empty is not absent";
    // Members that the JSON leaves out stay empty optionals, unlike the empty text and list above.
    EXPECT_FALSE(user.DeviceUniqueId || user.Boosters || user.UserLadder);
    // The gained reward stays plain JSON, with the names and the order the server used.
    EXPECT_EQ(Platform::ToJson(user.ProgressiveEvents.value().at(0).GainedReward), R"({"count":5,"rewardType":1})");
    EXPECT_EQ(rewards.at(0).Reward.value().RewardType, RewardType::WinStreak);
    // Neither reward brings an id, so each gets its own when it is made.
    EXPECT_NE(rewards.at(0).Id, rewards.at(1).Id);
    // The second reward is an empty object; its default cancel time lies at least a minute after
    // its creation.
    EXPECT_GE(rewards.at(1).CancelledAt, before + 1min);
}

TEST(RestModels, KeepSecretsOutOfTheLog) {
    const auto expectMasked = [](const auto& model) {
        // Proves first that the model really carries the word; otherwise the masking check would
        // pass for nothing.
        EXPECT_THAT(Platform::ToJson(model), HasSubstr("hush"));
        EXPECT_THAT(Platform::ToLogText(model), Not(HasSubstr("hush")));
    };
    expectMasked(BuyGoldInputDto{.Secret = "hush"});
    expectMasked(AccountModel{.Password = "hush"});
    // The token sits inside the data of the response, so masking has to reach nested models.
    expectMasked(ResponseModel<LoginResult>{.Data = LoginResult{.Token = "hush"}});
    expectMasked(JwtResponseModel{.access_token = "hush", .refresh_token = "hush"});
}

} // namespace
} // namespace ZQ::Tessaro::Shared
