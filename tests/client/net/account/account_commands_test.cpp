#include "client/net/account/account_commands.h"

#include "client/app/boot/late_login_command.h"
#include "client/app/device/i_device_identifier_service.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/network/network_events.h"
#include "client/net/account/account_calls.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/account/i_client_version_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/facebook/i_facebook_service.h"
#include "tests/client/net/connection_fixture.h"

namespace Game::Network {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* AdaLogsIn =
    R"({"result":1,"token":"open-sesame","userInfo":{"name":"Ada"},"versions":{"boosterDataVersion":"1.2.0.0"}})";

struct LoggedInFacebook final : Facebook::IFacebookService {
    bool IsInitCompleted() const override { return true; }
    void SetIsInitCompleted(bool) override {}
    bool IsProfilePictureReceived() const override { return false; }
    void SetIsProfilePictureReceived(bool) override {}
    std::string UserName() const override { return {}; }
    void SetUserName(std::string) override {}
    void InitializeService() override {}
    void AuthenticateWithFacebook() override {}
    void RequestUserName() override {}
    void RequestUserPicture() override {}
    void LogOutFromFacebook() override {}
    bool IsLoggedIn() const override { return true; }
    std::string GetUserID() const override { return "4711"; }
    std::string GetAccessToken() const override { return {}; }
};

class Login : public Testing::ConnectionFixture {
protected:
    Login() {
        Parts.Services.Replace<Facebook::IFacebookService>(_facebook);
        ReplyWithData(AdaLogsIn);
    }

    AccountModel LogIn() {
        Complete<HandshakeUserCommand>();
        return FromJson<AccountModel>(Server.Requests.back().Body);
    }

    IAuthenticationDataService& Session() { return GetService<IAuthenticationDataService>(); }

    /// From now on each login gives a token of its own, and every other call is answered with success if it carries
    /// one.
    const int& IssueTokens() {
        Server.OnRequest = [this](const Net::IncomingRequest& request) {
            if (!request.Path.ends_with("loginOrRegister-v3")) {
                if (!request.Headers.Find("Authorization")) return Net::HttpResponse{.Status = 401};
                return Net::HttpResponse{.Body = R"({"data":true})"};
            }
            return Net::HttpResponse{
                .Body = fmt::format(R"({{"data":{{"result":1,"token":"token-{}","userInfo":{{}}}}}})", ++_logins)};
        };
        return _logins;
    }

    void RefuseTheToken() { Fire(FrameworkEventNames::TokenRefused, TokenRefusedEvent{Session().Token()}); }

private:
    LoggedInFacebook _facebook;
    int _logins = 0;
};

TEST_F(Login, SignsTheDeviceIn) {
    std::vector<std::string_view> order;
    for (const auto name : {FrameworkEventNames::UpdateToken, EventNames::UserInfoUpdated})
        Events().Subscribe(name, [&order, name] { order.push_back(name); });

    const AccountModel account = LogIn();
    EXPECT_EQ(Server.Requests.back().Path, "/api/app/account/loginOrRegister-v3");
    EXPECT_EQ(account.LoginType, LoginType::DeviceUniqueId);
    EXPECT_EQ(account.AccountId, GetService<Common::IDeviceIdentifierService>().GetDeviceId());
    EXPECT_EQ(account.UserName, account.AccountId);
    EXPECT_EQ(account.Platform, "android");
    EXPECT_GT(account.ClientBuildNumber, 0);

    EXPECT_THAT(order, ElementsAre("UpdateToken", "UserInfoUpdated"));
    EXPECT_EQ(Session().Token(), "open-sesame");
    EXPECT_EQ(GetService<IUserDataService>().UserInfo().value().Name, "Ada");
    EXPECT_EQ(GetService<IClientVersionService>().Versions().value().BoosterDataVersion, Version(1, 2, 0, 0));

    // The login brings a token, and carries none: a refusal of it is no token's.
    LogIn();
    EXPECT_FALSE(Server.Requests.back().Headers.Find("Authorization"));
}

TEST_F(Login, UsesFacebookOnlyOnceItIsLinked) {
    const auto& pictureRequests = Watch(EventNames::RequestFacebookProfilePicture);
    const AccountModel device = LogIn();
    EXPECT_THAT(pictureRequests, IsEmpty());

    Store().SaveData("HasFacebookLoginActivated", true);
    const AccountModel linked = LogIn();
    EXPECT_EQ(linked.LoginType, LoginType::Facebook);
    EXPECT_EQ(linked.AccountId, "4711");
    EXPECT_EQ(linked.UserName, device.UserName);
    EXPECT_THAT(pictureRequests, SizeIs(1));
}

TEST_F(Login, KeepsTheInstallIdUntilItIsDamagedOrReset) {
    const Guid first = LogIn().InstallId;
    EXPECT_EQ(LogIn().InstallId, first);

    Store().SaveData("install_id", "scribble");
    const Guid second = LogIn().InstallId;
    EXPECT_NE(second, first);
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    RunCommand<ResetMyUserCommand>(Events());
    Step();
    EXPECT_EQ(Server.Requests.back().Path, "/api/app/user/reset-me");
    EXPECT_EQ(Server.Requests.back().Headers.Find("Authorization"), "Bearer open-sesame");
    EXPECT_FALSE(Store().HasKey("Token"));
    EXPECT_NE(LogIn().InstallId, second);
}

TEST_F(Login, ARefusalLeavesTheSessionAsItWas) {
    LogIn();
    const auto& updates = Watch(EventNames::UserInfoUpdated);
    const std::pair<const char*, const char*> refusals[] = {
        {Testing::TwoErrors, "Request Error: A\nB"},
        {"", "Request Error: "},
        {R"({"data":null})", "Request Error: "},
        {R"({"data":{"result":4,"token":"other","userInfo":{}}})", "Request Error: "},
        {R"({"data":{"result":1,"token":"","userInfo":{}}})", "Request Error: "},
        {R"({"data":{"result":1,"token":"other"}})", "Request Error: "}};
    for (const auto& [reply, line] : refusals) {
        ReplyWith(reply);
        LogIn();
        EXPECT_THAT(TakeErrors(), ElementsAre(line)) << reply;
    }
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_EQ(Session().Token(), "open-sesame");
    EXPECT_EQ(GetService<IUserDataService>().UserInfo().value().Name, "Ada");
    EXPECT_EQ(CountLogged("Handshake completed."), 7);
}

TEST_F(Login, ARefusalCanStillDemandAnUpdate) {
    ReplyWithData(R"({"result":3,"isUpdate":true})");
    LogIn();
    EXPECT_TRUE(Session().IsUpdate());
    EXPECT_FALSE(GetService<IUserDataService>().UserId());
    TakeErrors();
}

TEST_F(Login, ACutReplyKeepsItsTokenOutOfTheLog) {
    for (const auto failure : {std::optional<Net::HttpFailure>(), std::optional(Net::HttpFailure::Broken)}) {
        Link.Conditions().AlterResult = [failure](const auto&, Net::HttpResult& result) {
            result.Response.Body.resize(result.Response.Body.find("sesame"));
            result.Failure = failure;
        };
        LogIn();
        EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(4), testing::Each(testing::Not(HasSubstr("open-")))));
    }
}

// A hub of another server, or one that refuses everyone, refuses each token that a login gives, at whatever pace it
// answers. Only a connection that works ends the run of its refusals.
TEST_F(Login, ARunOfRefusalsLogsInThriceAtAnyPaceUntilAConnectionWorks) {
    const int& logins = IssueTokens();
    LogIn();
    int expected = 1;
    for (const double pace : {0.5, 9.8, 10.2, 60.0}) {
        SCOPED_TRACE(pace);
        for (int refusal = 0; refusal < 12; ++refusal) {
            Fire(FrameworkEventNames::TokenRefused, TokenRefusedEvent{.Token = Session().Token(), .IsByHub = true});
            StepSeconds(pace);
        }
        StepSeconds(5);
        EXPECT_EQ(logins, expected += RefusalRun::MostLogins);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no more logins")));

        Fire(EventNames::SocketConnect);
        StepSeconds(2);
        ASSERT_TRUE(GetService<ISocketService>().IsReady());
    }
    EXPECT_EQ(CountLogged("waiting before the next login"), 4 * (RefusalRun::MostLogins - 1));
}

// A reset, or a server wiped and started again, retires the token whenever it happens: once a call has worked with the
// next token, the next refusal begins a run of its own, and logs in at once.
TEST_F(Login, ACallThatWorksEndsTheRunOfRefusals) {
    const int& logins = IssueTokens();
    LogIn();
    for (int refusal = 0; refusal < 2 * RefusalRun::MostLogins; ++refusal) {
        RefuseTheToken();
        Step(2);
        GetService<INetworkService>().ApiCall(ResetMeCall());
        Step(2);
    }
    EXPECT_EQ(logins, 1 + 2 * RefusalRun::MostLogins);
    EXPECT_EQ(CountLogged("waiting before the next login"), 0);
}

// A call that needs a token, made before any login has given one, logs in first and goes with the token it brings.
TEST_F(Login, ACallMadeBeforeAnyLoginLogsInFirst) {
    // While no login can be had, the call ends as refused as soon as the login has failed.
    Server.OnRequest = [](const Net::IncomingRequest&) { return Net::HttpResponse{.Status = 401}; };
    bool hasEnded = false;
    auto refused = ResetMeCall();
    refused.OnEnd = [&hasEnded](const Payload& outcome) { hasEnded = outcome.Find<NetworkError>() != nullptr; };
    GetService<INetworkService>().ApiCall(refused);
    Step(6);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(CountLogged("logging in again"), 1);
    TakeErrors();

    const int& logins = IssueTokens();
    GetService<INetworkService>().ApiCall(ResetMeCall());
    StepSeconds(2);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(Server.Requests.back().Path, "/api/app/user/reset-me");
    EXPECT_EQ(Server.Requests.back().Headers.Find("Authorization"), "Bearer token-1");
}

// After a run has given up, a login that the player asks for gives one more token, whose refusal ends its logins.
TEST_F(Login, AGivenUpRunTriesOnceMoreForALateLogin) {
    const int& logins = IssueTokens();
    LogIn();
    Server.Refuses = true;
    Fire(EventNames::SocketConnect);
    StepSeconds(60);
    ASSERT_TRUE(GetService<ISocketService>().IsOutOfReach());
    EXPECT_FALSE(IsReadyToPlay(Events()));

    RunCommand<LateLoginCommand>(Events());
    StepSeconds(1);
    EXPECT_EQ(logins, 2 + RefusalRun::MostLogins);
    Fire(EventNames::SocketConnect);
    StepSeconds(60);
    EXPECT_EQ(logins, 2 + RefusalRun::MostLogins);
    EXPECT_TRUE(GetService<ISocketService>().IsOutOfReach());
    TakeErrors();
}

// Whatever ends the command of a login, in its wait before the login or in the login itself, ends its mark too: a mark
// left behind would keep every later refusal from logging in.
TEST_F(Login, NoLoginStaysMarkedByACommandEndedInTheMiddleOfAWait) {
    LogIn();
    // The run's first login begins at once, and its second waits first.
    for (const bool isInTheLogin : {true, false}) {
        SCOPED_TRACE(isInTheLogin);
        Link.Conditions().IsStalled = isInTheLogin;
        auto command = MakeCommand<LogInAgainCommand>(Events());
        static_cast<BaseCommand&>(*command).Execute(TokenRefusedEvent{Session().Token()});
        Step(2);
        ASSERT_TRUE(Session().IsLoggingIn());
        command->EndOwnedWork();
        command.reset();
        StepSeconds(11);
        EXPECT_FALSE(Session().IsLoggingIn());
        Link.Conditions().IsStalled = false;
        TakeErrors();
    }
}

TEST_F(Login, AHubRefusedItsTokenIsOutOfReachWhenTheLoginFails) {
    LogIn();
    Server.Refuses = true;
    Server.OnRequest = [](const Net::IncomingRequest&) { return Net::HttpResponse{.Status = 500}; };
    Fire(EventNames::SocketConnect);
    StepSeconds(30);
    EXPECT_EQ(CountLogged("logging in again"), 1);
    EXPECT_TRUE(GetService<ISocketService>().IsOutOfReach());
    TakeErrors();
}

TEST_F(Login, AHubConnectedDuringALoginStillCarriesTheLastToken) {
    LogIn();
    // The second login of the run waits a second before it begins.
    RefuseTheToken();
    Step(2);
    RefuseTheToken();
    Fire(EventNames::SocketConnect);
    Step(2);
    EXPECT_TRUE(Session().IsLoggingIn());
    EXPECT_EQ(Net::FindValue(Server.Requests.back().Query, "access_token"), "open-sesame");
}

} // namespace
} // namespace Game::Network
