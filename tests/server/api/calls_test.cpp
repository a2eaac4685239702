/*
 * Sends REST calls as the fixture's player Ada and checks the status, the refusal code and what
 * became of her account. The two path lists drive the tests for tokens and for malformed bodies,
 * so a call is covered there only once it is listed. Tests that expect no change take her user as
 * JSON first and compare it again at the end.
 */
#include "shared/state/economy/buy_gold_dtos.h"
#include "shared/state/settings/config_data_dto.h"
#include "shared/state/user/update_profile_input_dto.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace ZQ::Tessaro::Shared;
using Platform::ToJson;
using Testing::ConnectTo;
using Testing::RestPlayer;

using CallsTest = Testing::ServerFixture;

const std::vector<std::string> Reads{"user/user-boosters", "settings/config-data", "boosters/v2",
                                     "ladder/ladder-definitions", "progressive-event/definitions"};
const std::vector<std::string> Writes{"account/link-external-login",
                                      "account/update-session",
                                      "user/change-name",
                                      "boosters/buy-booster-with-gold",
                                      "economy/buy-gold",
                                      "economy/give-me-some-trophy",
                                      "ladder/claim",
                                      "progressive-event/claim",
                                      "game/game-end"};

TEST_F(CallsTest, EveryCallButTheLoginNeedsAToken) {
    for (const auto& path : Reads) EXPECT_NO_THROW(Ada.Get<Platform::AnyJson>(path)) << path;
    // An empty object carries no secret and no order, so only the status counts here: 401 is kept
    // for a bad token and 400 for a body that cannot be read.
    for (const auto& path : Writes) EXPECT_EQ(Ada.Send(path, "{}").Status, 200) << path;

    // Coming close to the token or knowing the account's id must not be enough: the list holds no
    // token, the true one with a letter too many, the id and a text with quotes.
    for (const std::string& token : {std::string(), Ada.Token + "x", Ada.Id.ToString(), std::string("' OR ''='")}) {
        // The true token is overwritten and not put back, so the calls that need it have to come
        // before this loop.
        Ada.Token = token;
        for (const auto& path : Reads) EXPECT_EQ(Ada.Send(path).Status, 401) << path;
        for (const auto& path : Writes) EXPECT_EQ(Ada.Send(path, "{}").Status, 401) << path;
        EXPECT_EQ(Ada.Send("user/reset-me", "{}").Status, 401);
    }
    EXPECT_EQ(Ada.Connection({.Url = "/api/app/boosters/v2"}).Status, 401);
}

TEST_F(CallsTest, ARequestThatMakesNoSenseChangesNothing) {
    const std::string before = ToJson(Ada.User());
    for (const auto& path : Writes) {
        // No body, a list in place of an object, the byte FF that never occurs in UTF-8, and 9999
        // open brackets, which would take a recursive parser that many levels deep.
        for (const std::string& body :
             {std::string(), std::string("[1]"), std::string("{\"Name\":\"\xff\"}"), std::string(9999, '[')})
            EXPECT_EQ(Ada.Send(path, body).Status, 400) << path;
    }
    // Spaces after the object are valid JSON, so it is the size that is refused. That has to
    // happen before the call does its work, or the account would be reset.
    EXPECT_EQ(Ada.Send("user/reset-me", "{}" + std::string(40'000, ' ')).Status, 400);
    // A known path asked for in the wrong way gives 405, an unknown path 404.
    EXPECT_EQ(Ada.Send("user/reset-me").Status, 405);
    EXPECT_EQ(Ada.Send("user/delete-me", "{}").Status, 404);
    EXPECT_EQ(ToJson(Ada.User()), before);
}

TEST_F(CallsTest, ADamagedAccountIsTheServersFaultAndIsNotOverwritten) {
    Server.Database.Execute("UPDATE accounts SET account = '{'");
    // The request itself is well formed, so the answer is 500 and not 400.
    EXPECT_EQ(Ada.Send("game/game-end", "{}").Status, 500);
    // Saving a fresh account over the damaged text would destroy what might still be repaired.
    EXPECT_EQ(Server.Database.QueryFirst("SELECT account FROM accounts").value().Text(0), "{");
}

TEST_F(CallsTest, TheDelaysAreThoseOfTheMatches) {
    EXPECT_EQ(ToJson(Ada.Get<ConfigDataDto>("settings/config-data").DelayDefinitions), ToJson(Server.Catalog.Delays));
}

TEST_F(CallsTest, CreditingAddsWithinBounds) {
    const auto gold = [&](int quantity) {
        return Ada.Post<BuyGoldResponseDto>("economy/buy-gold", BuyGoldInputDto{quantity, CreditingSecret}).Gold;
    };
    // A new account has 100 gold, so 50 more make 150. Adding INT_MAX to that would overflow an
    // int; the sum stops at 999,999,999 instead, and INT_MIN takes it down to 0, not below.
    EXPECT_EQ(gold(50), 150);
    EXPECT_EQ(gold(INT_MAX), 999'999'999);
    EXPECT_EQ(gold(INT_MIN), 0);

    Ada.Post<UserProgressModel>("economy/give-me-some-trophy", BuyGoldInputDto{70, CreditingSecret});
    const auto progress =
        Ada.Post<UserProgressModel>("economy/give-me-some-trophy", BuyGoldInputDto{-30, CreditingSecret});
    // Rank keeps the highest trophy count reached: 70 after the first credit, and still 70 when 30
    // are taken away and Trophy falls to 40.
    EXPECT_EQ(progress.Trophy, 40);
    EXPECT_EQ(progress.Rank, 70);
}

TEST_F(CallsTest, CreditingNeedsLoopbackAndTheSecret) {
    const std::string before = ToJson(Ada.User());
    // The same device logs in over a connection that does not count as loopback, so even the right
    // secret gets 403.
    const RestPlayer remote(ConnectTo(Server, false), AdasDevice);
    LocalServer::Server withoutSecret(Clock);
    const RestPlayer guest(ConnectTo(withoutSecret), "guest");

    for (const char* path : {"economy/buy-gold", "economy/give-me-some-trophy"}) {
        EXPECT_EQ(remote.Send(path, ToJson(BuyGoldInputDto{5, CreditingSecret})).Status, 403);
        EXPECT_EQ(Ada.RefusalOf(path, BuyGoldInputDto{5, "a guess"}), "not_allowed");
        EXPECT_EQ(guest.RefusalOf(path, BuyGoldInputDto{5, ""}), "not_allowed");
    }
    EXPECT_EQ(ToJson(Ada.User()), before);
}

TEST_F(CallsTest, ANameChangeKeepsWhatItDoesNotName) {
    // The avatar and picture set here are what the last lines look for, after a series of changes
    // that name only the name.
    Ada.Post<UserInfoModel>("user/change-name", UpdateProfileInputDto{"Ada", 3, "https://a.test/ada.png"});
    EXPECT_EQ(Ada.Post<UserInfoModel>("user/change-name", UpdateProfileInputDto{.Name = " Işı "}).Name, "Işı");

    // Characters that steer the text or draw nothing, within a name or making all of it.
    for (const std::string& name :
         {std::string("Aş"), std::string(" A  "), std::string("A\nda"), std::string(33, 'a'),
          "x" + std::string(AdasDevice), std::string("\u200B\u200B\u200B\u200B"), std::string("Ada\u200B"),
          std::string("\u202Eadnil"), std::string("\uFEFFAda"), std::string("Ad\u00ADa"), std::string("Ad\u2066a"),
          std::string("Ada\U000E0041"), std::string("Ada\uE000"), std::string("\u3164\u3164\u3164"),
          std::string("\u2800\u3000\u00A0"), std::string("\u0301\u0301\u0301")}) {
        // Length is counted in characters after trimming: "Aş" takes three bytes but is two
        // characters, and " A  " is one. The device id is refused even with a letter before it.
        EXPECT_EQ(Ada.RefusalOf("user/change-name", UpdateProfileInputDto{.Name = name}), "invalid_name") << name;
    }
    // The no-break space is fine between visible letters, though a name made of blanks alone was
    // refused above.
    for (const std::string_view name : {"Şükrü İğde", "Ζωή", "Юлия", "李小龍", "ليلى", "Zoë\u00A0B."}) {
        EXPECT_EQ(Ada.Post<UserInfoModel>("user/change-name", UpdateProfileInputDto{.Name = std::string(name)}).Name,
                  name);
    }
    Ada.Post<UserInfoModel>("user/change-name", UpdateProfileInputDto{.Name = "Işı"});
    // Name and avatar would pass on their own. The bad picture must stop the whole change, so
    // neither "Eve" nor avatar 1 may show up below.
    EXPECT_EQ(Ada.RefusalOf("user/change-name", UpdateProfileInputDto{"Eve", 1, "file:///etc/passwd"}),
              "invalid_picture");

    const UserInfoModel user = Ada.User();
    EXPECT_EQ(user.Name, "Işı");
    EXPECT_EQ(user.Avatar, 3);
    EXPECT_EQ(user.Picture, "https://a.test/ada.png");
}

TEST_F(CallsTest, AResetRestoresANewAccountUnderTheSameId) {
    UserInfoModel expected = Ada.User();
    GiveTrophies(Ada, 300);
    Ada.Play(PlayerGameResultType::Win);
    Ada.Send("ladder/claim", R"({"CheckPointId":3})");

    EXPECT_EQ(Ada.Send("user/reset-me", "{}").Status, 200);
    // The name is taken over from the result because a reset may draw another one. The rest, the
    // id included, must equal the account as it was before the trophies, the match and the claim.
    expected.Name = Ada.User().Name;
    EXPECT_EQ(ToJson(Ada.User()), ToJson(expected));
}

TEST_F(CallsTest, PicturesNeedNoTokenAndLeadToNoOtherFile) {
    for (const char* path : {"/v15.0/me/picture?access_token=abc", "/pictures/profile.png", "/pictures/owl.png"})
        EXPECT_THAT(Ada.Connection({.Url = path}).Body, StartsWith("\x89PNG")) << path;
    EXPECT_EQ(Ada.Connection({.Url = "/pictures/../ladder.yaml"}).Status, 404);
}

} // namespace
