/*
 * Checks how accounts are found, opened and linked, and how long their tokens live. Ada and Ben
 * log in to one in-process server before each LoginTest, so two tokens are stored when it begins;
 * the tests then compare what REST calls answer with what the server's credentials and database
 * hold. Time moves by Clock.Advance, which lets expiry be tested to the second. Further servers
 * are set up for a shorter lifetime and for the limit on new accounts, and the last two tests use
 * the registration code with no server at all.
 */
#include "server/accounts/user_info.h"
#include "server/login/registrations.h"
#include "server/refusal.h"
#include "shared/state/user/update_profile_input_dto.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace ZQ::Tessaro::Shared;
using Platform::ToJson;
using Testing::RestPlayer;
using namespace std::chrono_literals;

constexpr const char* FacebookId = "1029384756";
constexpr const char* LinkCall = "account/link-external-login";

class LoginTest : public Testing::ServerFixture {
protected:
    // Without a choice this is a first request to link. With one it answers an offer, naming the
    // account that is to have the Facebook id from then on.
    static ExternalLoginModel Facebook(std::optional<Platform::Guid> choice = {}) {
        return {.LoginType = LoginType::Facebook,
                .AccountId = FacebookId,
                .UserName = "Ayşe Ç.",
                .SelectedAccountUserId = choice,
                .Picture = "http://pictures.test/a.png"};
    }

    static ExternalLoginResultModel Link(const RestPlayer& player, const ExternalLoginModel& request = Facebook()) {
        return player.Post<ExternalLoginResultModel>(LinkCall, request);
    }

    // Asks by logging in, which opens a new account when nobody holds the id; call it only once
    // the id is linked.
    Platform::Guid FacebookUser() { return RestPlayer(Ada.Connection, FacebookId, LoginType::Facebook).Id; }

    std::int64_t StoredTokens() {
        return Server.Database.QueryFirst("SELECT count(*) FROM credentials WHERE kind = 'Token'")->Integer(0);
    }

    RestPlayer Ben{Ada.Connection, "device-of-ben"};
};

TEST_F(LoginTest, ANewAccountIsReadyToPlay) {
    const LoginResult login = Ada.LogIn();
    EXPECT_EQ(login.Result, LoginResultType::Success);
    EXPECT_FALSE(login.IsUpdate);
    // 32 bytes take 43 characters in URL-safe Base64 without padding.
    EXPECT_THAT(login.Token.value(), MatchesRegex("[A-Za-z0-9_-]{43}"));
    EXPECT_THAT(ToJson(login.Versions.value()), Not(HasSubstr("null")));

    const UserInfoModel user = login.UserInfo.value();
    EXPECT_EQ(user.UserId, login.UserId);
    EXPECT_THAT(user.Name.value(), MatchesRegex("[A-Za-z]+[0-9]{2}"));
    EXPECT_EQ(user.Economy.value().Gold, 100);
    EXPECT_EQ(ToJson(user.Progress), R"({"Trophy":0,"Rank":0,"CompletedTutorialGames":[]})");
    EXPECT_EQ(user.CurrentStudio, 0);
    EXPECT_THAT(user.Boosters.value(), ElementsAre(FieldsAre(_, BoosterType::Thunder, 5, _, false)));
    EXPECT_THAT(user.Tools.value(), ElementsAre(FieldsAre(_, ToolType::Hammer, 1), FieldsAre(_, ToolType::Shuffle, 1)));
    EXPECT_THAT(user.ProgressiveEvents.value(),
                ElementsAre(Field(&UserProgressiveEventModel::EventCode, "WinnersWheel")));
    EXPECT_THAT(user.UserLadder.value().UnlockedCheckpoints.value(), IsEmpty());
    EXPECT_THAT(user.ActiveRewards.value(), IsEmpty());
}

TEST_F(LoginTest, AnAccountIsFoundByTypeAndIdAndKeepsItsEarlierTokens) {
    const std::string first = Ada.Token;
    const LoginResult again = Ada.LogIn();
    EXPECT_EQ(again.UserId, Ada.Id);
    EXPECT_NE(again.Token, first);
    EXPECT_EQ(Server.Credentials.UserOfToken(first), Ada.Id);
    EXPECT_EQ(Server.Credentials.UserOfToken(again.Token.value()), Ada.Id);

    Ada.Token = "stale";
    EXPECT_EQ(Ada.LogIn().UserId, Ada.Id);

    // The type is part of the key: Ada's device id sent as a Facebook id is another account. A
    // text with SQL in it is taken as an id like any other.
    EXPECT_NE(RestPlayer(Ada.Connection, AdasDevice, LoginType::Facebook).Id, Ada.Id);
    EXPECT_NE(RestPlayer(Ada.Connection, "' OR 1 = 1; DROP TABLE accounts; --").Id, Ada.Id);
    EXPECT_EQ(Server.Credentials.UserOfToken(AdasDevice), std::nullopt);
}

TEST_F(LoginTest, LoggingInAgainAndAgainKeepsOnlyTheNewestTokens) {
    // Ben's token stands first and Ada's begin at index 1, oldest to newest; the loop below relies
    // on that order.
    std::vector<std::string> tokens{Ben.Token, Ada.Token};
    for (int login = 0; login < 1000; ++login) {
        Clock.Advance(1ms);
        tokens.push_back(Ada.LogIn().Token.value());
    }
    EXPECT_EQ(StoredTokens(), 1 + LocalServer::MostLiveTokens);

    // One account on several devices: each keeps playing while the others log in.
    const auto firstLive = tokens.end() - LocalServer::MostLiveTokens;
    // Of the 1002 tokens the last MostLiveTokens must work. With a bound of 5 that would be
    // indexes 997 to 1001, while 1 to 996 get 401. The loop leaves Ada with the newest token,
    // which the reset below needs.
    for (auto token = tokens.begin() + 1; token != tokens.end(); ++token) {
        Ada.Token = *token;
        EXPECT_EQ(Ada.Send("user/user-boosters").Status, token < firstLive ? 401 : 200);
    }
    EXPECT_EQ(Server.Credentials.UserOfToken(Ben.Token), Ben.Id);

    Ada.Post<UserInfoModel>("user/reset-me", "");
    // What remains is Ben's: a reset retires Ada's tokens, the one it was called with included,
    // but not her account.
    EXPECT_EQ(StoredTokens(), 1);
    for (auto token = firstLive; token != tokens.end(); ++token)
        EXPECT_EQ(Server.Credentials.UserOfToken(*token), std::nullopt);
    EXPECT_EQ(Ada.Send("user/user-boosters").Status, 401);
    EXPECT_EQ(Ada.LogIn().UserId, Ada.Id);
    EXPECT_EQ(Ada.Send("user/user-boosters").Status, 200);
    EXPECT_EQ(Ben.Send("user/user-boosters").Status, 200);
}

TEST_F(LoginTest, ATokenExpiresAfterTheServersLifetimeForIt) {
    Clock.Advance(LocalServer::DefaultTokenLifetime - 1s);
    EXPECT_EQ(Ada.Send("user/user-boosters").Status, 200);
    // The lifetime ends at the full second, and the request a second earlier did not extend it.
    Clock.Advance(1s);
    EXPECT_EQ(Ada.Send("user/user-boosters").Status, 401);
    EXPECT_EQ(Ben.Send("user/user-boosters").Status, 401);
    Ada.LogIn();
    EXPECT_EQ(Ada.Send("user/user-boosters").Status, 200);

    LocalServer::Server brief{Clock, {.TokenLifetime = 1h}};
    RestPlayer cal(Testing::ConnectTo(brief), "device-of-cal");
    Clock.Advance(1h);
    EXPECT_EQ(cal.Send("user/user-boosters").Status, 401);
}

// A server of the previous version stored its tokens without the time they were issued. A client still playing with
// one keeps its session for a lifetime from the first start that finds it; then the token is refused and forgotten.
TEST_F(LoginTest, ATokenStoredWithoutItsIssueLivesALifetimeFromTheStartThatFindsIt) {
    Server.Database.Execute("UPDATE credentials SET issued = 0 WHERE kind = 'Token'");
    // Each call stands for a server's start on the same database, with tokens that live an hour.
    const auto start = [&] { return LocalServer::Credentials(Server.Database, Clock, 1h); };

    Clock.Advance(LocalServer::DefaultTokenLifetime * 2);
    EXPECT_EQ(start().UserOfToken(Ada.Token), Ada.Id);
    Clock.Advance(1h - 1s);
    // The first start set the hour running; this one, a second before its end, must not set it
    // anew. Otherwise the tokens would be one second old at the third start, not an hour, and
    // would still be accepted.
    EXPECT_EQ(start().UserOfToken(Ben.Token), Ben.Id);
    EXPECT_EQ(StoredTokens(), 2);
    Clock.Advance(1s);
    EXPECT_EQ(start().UserOfToken(Ada.Token), std::nullopt);
    EXPECT_EQ(StoredTokens(), 0);
}

TEST_F(LoginTest, AnUnusableIdIsRefused) {
    for (const AccountModel& request :
         {AccountModel{}, AccountModel{.AccountId = ""}, AccountModel{.AccountId = std::string(257, 'x')},
          AccountModel{.LoginType = LoginType{99}, .AccountId = "device"}}) {
        EXPECT_EQ(Ada.RefusalOf("account/loginOrRegister-v3", request), "invalid_request");
    }
    // A device id cannot be linked, or Ada could claim the one with which Ben logs in.
    const ExternalLoginModel bensDevice{.LoginType = LoginType::DeviceUniqueId, .AccountId = "device-of-ben"};
    EXPECT_EQ(Ada.RefusalOf(LinkCall, bensDevice), "invalid_request");
}

TEST_F(LoginTest, LinkingAFreeIdTakesItsNameOnlyTheFirstTime) {
    const auto result = Link(Ada);
    ASSERT_TRUE(result.IsSuccess);
    const LoginResult login = result.LoginResult.value();
    EXPECT_EQ(Server.Credentials.UserOfToken(login.Token.value()), Ada.Id);
    EXPECT_TRUE(login.Versions);
    EXPECT_EQ(login.UserInfo.value().Name, "Ayşe Ç.");
    EXPECT_EQ(login.UserInfo.value().Picture, "http://pictures.test/a.png");
    EXPECT_EQ(FacebookUser(), Ada.Id);

    Ada.Post<UserInfoModel>("user/change-name", UpdateProfileInputDto{.Name = "Countess"});
    // The second link finds the id already Ada's and leaves the name she chose in the meantime.
    EXPECT_EQ(Link(Ada).LoginResult.value().UserInfo.value().Name, "Countess");
}

TEST_F(LoginTest, LinkingWithANameThatIsNotFitKeepsTheOldName) {
    const std::string before = Ada.User().Name.value();
    ExternalLoginModel request = Facebook();
    // Three zero-width spaces: a text that is not empty but shows nothing.
    request.UserName = "\u200B\u200B\u200B";
    ASSERT_TRUE(Link(Ada, request).IsSuccess);
    EXPECT_EQ(Ada.User().Name, before);
}

TEST_F(LoginTest, AHeldIdOffersBothAccountsAndTakesOnlyOneOfThem) {
    const RestPlayer stranger(Ada.Connection, "device-of-a-stranger");
    // Nobody holds the id yet, so there is no offer and Ada's account cannot be named.
    EXPECT_EQ(Ben.RefusalOf(LinkCall, Facebook(Ada.Id)), "not_allowed");
    Link(Ada);

    // The answer is an offer, not a login: the holder's account first, then the one that asks. A
    // third account cannot be chosen from it.
    const auto offer = Link(Ben);
    EXPECT_FALSE(offer.IsSuccess);
    EXPECT_FALSE(offer.LoginResult);
    EXPECT_THAT(offer.FormerUserAccountList.value(),
                ElementsAre(Field(&UserInfoModel::UserId, Ada.Id), Field(&UserInfoModel::UserId, Ben.Id)));
    EXPECT_EQ(Ben.RefusalOf(LinkCall, Facebook(stranger.Id)), "not_allowed");

    EXPECT_EQ(Link(Ben, Facebook(Ada.Id)).LoginResult.value().UserId, Ada.Id);
    EXPECT_EQ(FacebookUser(), Ada.Id);
    // Choosing himself moves the id from Ada to Ben. Ada's account stays and is still reached by
    // her device id.
    EXPECT_EQ(Link(Ben, Facebook(Ben.Id)).LoginResult.value().UserId, Ben.Id);
    EXPECT_EQ(FacebookUser(), Ben.Id);
    EXPECT_EQ(Ada.LogIn().UserId, Ada.Id);
}

TEST_F(LoginTest, AnAccountCannotHoardFacebookIds) {
    ExternalLoginModel request = Facebook();
    for (int count = 0; count < 8; ++count) {
        const auto result = Link(Ada, request);
        ASSERT_TRUE(result.IsSuccess);
        // Each link issues a token, and eight of them could push out the one Ada came with, so she
        // goes on with the newest.
        Ada.Token = result.LoginResult.value().Token.value();
        request.AccountId.value() += '0';
    }
    EXPECT_EQ(Ada.RefusalOf(LinkCall, request), "not_allowed");
    // The limit counts ids, so linking one that she already holds is no ninth.
    EXPECT_TRUE(Link(Ada).IsSuccess);
}

TEST_F(LoginTest, NothingThatARivalSeesHoldsACredential) {
    const std::vector<std::string> secrets{AdasDevice, FacebookId, Ada.Token, "graph-token"};
    for (const std::string& picture :
         {"http://a.test/" + secrets[0], "http://a.test/" + secrets[1] + "/picture", "http://a.test/" + secrets[2],
          "http://a.test/me?access_token=" + secrets[3], std::string("http://a.test/device%2Dof%2Dada")}) {
        ExternalLoginModel request = Facebook();
        request.UserName = "I am " + secrets[1];
        request.Picture = picture;
        ASSERT_TRUE(Link(Ada, request).IsSuccess);

        // A rival's view is put together from two sources: what PlayerOf makes of the account, and
        // the list in the offer that Ben gets for Ada's id.
        const std::string seen = ToJson(PlayerOf(Server.Accounts.Load(Ada.Id), BoosterType::Thunder, Server.Catalog)) +
                                 ToJson(Link(Ben).FormerUserAccountList);
        for (const std::string& secret : secrets) EXPECT_THAT(seen, Not(HasSubstr(secret)));
        // %2D is an encoded hyphen, so the last picture carries the device id in a form that the
        // search for the plain text would miss.
        EXPECT_THAT(seen, Not(HasSubstr("%2D")));
    }
    // The fourth picture lost its query and was kept; the fifth was not taken and left that one in
    // place.
    EXPECT_EQ(Ada.User().Picture, "http://a.test/me");
}

// A class that starts the game together gets its accounts at once; a script that makes up device ids does not fill a
// shared server. Whoever has an account is never held back, and the game's own server holds back nobody.
TEST_F(LoginTest, ANetworkOpensAccountsOnlySoFastOnASharedServer) {
    LocalServer::Server shared(Clock, {.Seed = 1, .IsShared = true});
    const auto school = Testing::ConnectTo(shared, false, "203.0.113.9");
    const auto loginOf = [](const std::string& device) { return AccountModel{.AccountId = device}; };
    RestPlayer pupil(school, "pupil 0");
    // Pupil 0 was the first, so this makes Burst accounts in all. An empty refusal means that the
    // login went through.
    for (int device = 1; device < LocalServer::RegistrationRate.Burst; ++device)
        ASSERT_EQ(pupil.RefusalOf("account/loginOrRegister-v3", loginOf(fmt::format("pupil {}", device))), "");

    const auto accounts = [&] { return shared.Database.QueryFirst("SELECT count(*) FROM accounts")->Integer(0); };
    const std::int64_t before = accounts();
    const auto refused = pupil.Send("account/loginOrRegister-v3", ToJson(loginOf("script")));
    EXPECT_THAT(refused.Body, HasSubstr(R"("code":"try_later")"));
    EXPECT_THAT(refused.Body, HasSubstr("Try again later."));
    EXPECT_EQ(accounts(), before);

    EXPECT_EQ(pupil.LogIn().UserId, pupil.Id);
    EXPECT_NO_THROW(RestPlayer(Testing::ConnectTo(shared, false, "198.51.100.20"), "a neighbour"));
    // Twenty seconds give back one account, not two.
    Clock.Advance(std::chrono::seconds(20));
    EXPECT_EQ(pupil.RefusalOf("account/loginOrRegister-v3", loginOf("a latecomer")), "");
    EXPECT_EQ(pupil.RefusalOf("account/loginOrRegister-v3", loginOf("one too many")), "try_later");

    const RestPlayer own(Testing::ConnectTo(Server, false, "203.0.113.9"), "the game's own server");
    for (int device = 0; device < LocalServer::RegistrationRate.Burst; ++device)
        EXPECT_EQ(own.RefusalOf("account/loginOrRegister-v3", loginOf(fmt::format("pupil {}", device))), "");
}

TEST(Registrations, OneMachineCannotEscapeByItsManyIpv6Addresses) {
    // An IPv6 address counts by its first 64 bits, because one machine can take many addresses
    // within them; shortened zeros are written out and a zone such as eth0 is dropped. An IPv4
    // address counts whole.
    const struct {
        std::string Address;
        std::string Network;
    } cases[] = {
        {"203.0.113.9", "203.0.113.9"},
        {"2001:db8:a:b::1", "2001:db8:a:b::/64"},
        {"2001:db8:a:b:ffff:1:2:3", "2001:db8:a:b::/64"},
        {"2001:db8::7", "2001:db8:0:0::/64"},
        {"::1", "0:0:0:0::/64"},
        {"fe80::1%eth0", "fe80:0:0:0::/64"},
    };
    for (const auto& test : cases) EXPECT_EQ(LocalServer::NetworkOf(test.Address), test.Network) << test.Address;
}

// Every network that opened an account in the last ten minutes is remembered, up to a bound.
TEST(Registrations, AFullMemoryOfNetworksHoldsBackNewOnesUntilOthersAreRested) {
    Platform::ManualClock clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    LocalServer::Registrations registrations(clock, true);
    // Spreads the number over three octets, so that each network gets a different address: 258
    // gives 0, 1 and 2.
    const auto address = [](std::size_t network) {
        return fmt::format("10.{}.{}.{}", network >> 16, (network >> 8) & 0xFF, network & 0xFF);
    };
    for (std::size_t network = 0; network < LocalServer::MostNetworksKept; ++network)
        registrations.Open(address(network));
    EXPECT_THROW(registrations.Open("192.0.2.1"), LocalServer::Refusal);
    // A network that is already remembered needs no new place, so it gets in while the memory is
    // full.
    EXPECT_NO_THROW(registrations.Open(address(0)));

    clock.Advance(std::chrono::minutes(10));
    EXPECT_NO_THROW(registrations.Open("192.0.2.1"));
}

} // namespace
