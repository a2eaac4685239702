/*
 * Runs clients against the local server and checks that accounts, stored data and matches survive
 * cuts, bad answers and retired tokens. Connecting covers login, the hub and secrecy, and can
 * record the addresses that a client calls; ServerOutage brings a match to the point where the
 * server disappears and reads the reconnect panel. Tests start their watches before they fire the
 * event that sets things off, then step the shared clock until the result shows or a limit runs
 * out. Errors that a test provokes are taken from the client, either to check them or to set them
 * aside.
 */
#include "client/app/device/i_device_identifier_service.h"
#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/logger/i_log.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/account/account_calls.h"
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/economy/crediting_calls.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/socket/socket_events.h"
#include "client/net/user/i_user_data_service.h"
#include "client/net/user/i_winners_wheel_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/file.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/world/matches.h"

namespace Game::Network {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Testing::TestClient;

class Connecting : public Testing::JourneyFixture {
protected:
    // Asks the client anew on each call, so a test that boots a client again reads the service of
    // the present run and keeps no reference from an earlier one.
    static IUserDataService& UserOf(TestClient& client) { return client.GetService<IUserDataService>(); }
    static IPersistenceService& StoreOf(TestClient& client) { return client.GetService<IPersistenceService>(); }

    /// The addresses that the client calls from now on.
    std::vector<std::string>& RecordCalls(TestClient& client) {
        // Takes the place of any AlterResult set before, and is itself dropped when a test sets
        // another. The answers stay as they are.
        client.Link.Conditions().AlterResult = [this](const Net::HttpRequest& request, Net::HttpResult&) {
            _calls.push_back(request.Url);
        };
        return _calls;
    }

private:
    // A member, so that the returned reference and the recording lambda stay valid for the whole
    // test. It is not emptied between recordings.
    std::vector<std::string> _calls;
};

TEST_F(Connecting, ANewPlayerIsRegisteredAndComesBackAsTheSameUser) {
    TestClient& ada = BootClient();
    // The limit is tight on purpose: the boot holds a pause of at least one second before the home
    // screen, which leaves less than 400 ms for all the rest.
    EXPECT_LT(Clock.Elapsed(), 1400ms);
    const Guid id = UserOf(ada).UserId().value();
    EXPECT_TRUE(UserOf(ada).GetSelectionBoosters().at(0).IsUnlocked);
    EXPECT_TRUE(ada.GetService<Gameplay::IGameDefinitionService>().DelayDefinitions());
    EXPECT_THAT(ada.GetService<IWinnersWheelService>().GetWinnersWheelData().value().WheelRewards,
                testing::AllOf(SizeIs(8), testing::Each(testing::IsTrue())));
    // A second device must get a user of its own, or the equal ids after the next boot would prove
    // nothing.
    EXPECT_NE(UserOf(BootClient()).UserId(), id);

    // Recording starts after the first boot, so the list holds the second boot's calls alone. The
    // boosters must then come from what the first boot stored.
    const auto& calls = RecordCalls(ada);
    Boot(ada);
    EXPECT_EQ(UserOf(ada).UserId(), id);
    EXPECT_THAT(UserOf(ada).GetSelectionBoosters(), SizeIs(4));
    EXPECT_THAT(calls, Not(testing::Contains(HasSubstr("/boosters"))));
}

TEST_F(Connecting, TheBootWaitsForTheNetwork) {
    TestClient& ada = AddClient();
    const auto& calls = RecordCalls(ada);
    // Cut before Start(), so that not even the first request gets through.
    ada.Link.Conditions().IsCut = true;
    ada.Start();
    StepFor(20s);
    EXPECT_FALSE(ada.HasBooted());
    EXPECT_THAT(calls, IsEmpty());

    ada.Link.Conditions().IsCut = false;
    // Three seconds are enough only if the boot notices the restored link soon, rather than after
    // a long wait between attempts.
    StepUntil([&] { return ada.HasBooted(); }, 3s);
    EXPECT_TRUE(UserOf(ada).UserId());
}

TEST_F(Connecting, TheBootOutlastsAHostileServerAndLosesNothing) {
    TestClient& ada = BootClient();
    const auto id = UserOf(ada).UserId();
    const std::string boosters = StoreOf(ada).GetString("BoosterConfigKey");

    // One server error, then answers with status 200 that are no use: bytes that are not UTF-8, an
    // error message without data, null data, JSON that breaks off, data of the wrong type and an
    // empty body. The client has to judge the body and not the status alone.
    const std::pair<int, const char*> replies[] = {{500, "Internal error"},
                                                   {200, "\xff\xfe<html>{}"},
                                                   {200, R"({"messages":[{"text":"No","type":2}]})"},
                                                   {200, R"({"data":null})"},
                                                   {200, R"({"data":{"token":"ab)"},
                                                   {200, R"({"data":42})"},
                                                   {200, ""}};
    for (const auto& [status, body] : replies) {
        SCOPED_TRACE(body);
        ada.Link.AnswerWith(status, body);
        ada.Start();
        StepUntil([&] { return ada.HasBooted(); }, 5s);
        // Gives calls that are still under way time to fail, so their errors belong to this round
        // and not to the next.
        StepFor(1s);
        // Unlike a cut link, a bad answer does not hold the boot: the home screen opens with
        // nobody logged in.
        EXPECT_FALSE(UserOf(ada).UserId());
        // The stored boosters must not be overwritten by a bad answer, since a later boot relies
        // on them.
        EXPECT_EQ(StoreOf(ada).GetString("BoosterConfigKey"), boosters);

        const auto errors = ada.TakeErrors();
        // At least three requests report their failure in the ordinary way. An "Exception in" line
        // would mean that a bad body got past that handling.
        EXPECT_THAT(errors, testing::Contains(HasSubstr("Request Error: ")).Times(testing::Ge(3)));
        EXPECT_THAT(errors, Not(testing::Contains(HasSubstr("Exception in"))));
    }

    // An empty function ends the canned answers, and the next boot reaches the real server again.
    ada.Link.Conditions().AlterResult = {};
    Boot(ada);
    EXPECT_EQ(UserOf(ada).UserId(), id);
}

TEST_F(Connecting, DamagedPreferencesCostOnlyAFetch) {
    TestClient& ada = BootClient();
    const auto id = UserOf(ada).UserId();
    // The text is not valid JSON. Three damaged keys lead to the three errors counted below, and
    // the user must still be the same although the token and the install id are among them.
    for (const char* key : {"Token", "install_id", "BoosterConfigKey"}) StoreOf(ada).SaveData(key, "{damaged");

    Boot(ada);
    EXPECT_THAT(ada.TakeErrors(), SizeIs(3));
    EXPECT_EQ(UserOf(ada).UserId(), id);
    EXPECT_THAT(UserOf(ada).GetSelectionBoosters(), SizeIs(4));
    // Boots once more, on whatever the recovery has stored.
    Boot(ada);
}

TEST_F(Connecting, ADroppedConnectionResumesItsMatch) {
    TestClient& ada = AddClient();
    TestClient& ben = AddClient();
    for (TestClient* player : {&ada, &ben}) Boot(*player);
    const auto& matches = ada.Watch(EventNames::SocketMatchMakingSuccess);
    const auto& turns = ada.Watch(EventNames::SocketTurnStarted);
    const auto& snapshots = ada.Watch(EventNames::SocketSnapshotReceived);

    // The handlers form a chain: SocketConnect leads to SocketConnected, which asks for a match,
    // and the match found sends the ready message that lets the turns begin. They are subscribed
    // before the Fire that starts the chain.
    for (TestClient* player : {&ada, &ben}) {
        auto& socket = player->GetService<ISocketService>();
        player->Events().Subscribe(EventNames::SocketConnected,
                                   [&socket] { socket.FindMatch({.Booster = BoosterType::Thunder}); });
        player->Events().Subscribe(EventNames::SocketMatchMakingSuccess, [&socket] { socket.SendReadyMessage(); });
        player->Fire(EventNames::SocketConnect);
    }
    StepUntil([&] { return !turns.empty(); });
    const auto match = matches.at(0).As<MatchMakingSuccessEvent>().GetInnerMessage<MatchMakingResponseDto>().value();
    EXPECT_THAT(match.Players.value(),
                testing::Contains(testing::Field(&PlayerModel::UserId, UserOf(ben).UserId().value())));
    // No snapshot may have come before the cut, so that the one awaited below can be put down to
    // the reconnection.
    EXPECT_THAT(snapshots, IsEmpty());

    ada.Link.Conditions().IsCut = true;
    StepFor(1s);
    ada.Link.Conditions().IsCut = false;
    StepUntil([&] { return !snapshots.empty(); }, 3s);
    EXPECT_TRUE(ada.GetService<ISocketService>().IsReady());
    EXPECT_THAT(ada.TakeErrors(), Not(IsEmpty()));
    // The reconnection sends the token again, and it must not show up in the log.
    EXPECT_EQ(ada.CountLogged(ada.GetService<IAuthenticationDataService>().Token()), 0);
}

// Shares the way into an outage between a test in which the server stays away and one in which it
// returns.
class ServerOutage : public Testing::JourneyFixture {
protected:
    static constexpr std::string_view Panel = "Reconnect/Popup";
    static constexpr std::string_view Countdown = "Reconnect/Popup/Panel/Content/Countdown/Clock/Time";
    static constexpr std::string_view GoHome = "Reconnect/Popup/Panel/Content/Expired/GoHome";

    /// In a match against the server's bot; the server goes away a few moves in.
    TestClient& PlayUntilTheServerGoesAway() {
        TestClient& ada = BootClient();
        ada.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        // Ada is the only player passed in, so the opponent is the server's bot and no second
        // client has to be moved.
        Testing::StartOnlineMatch(*this, {&ada});
        for (int move = 0; move < 2; ++move) {
            StepUntil([&ada] { return ada.Match().CanMove(); }, 60s);
            ada.Match().PlayMove();
        }
        // Checked before the outage too, so that the panel's appearance a second later is caused
        // by it.
        EXPECT_FALSE(ada.IsShown(Panel));
        ada.Link.TakeServerAway(true);
        StepFor(1s);
        EXPECT_TRUE(ada.IsShown(Panel));
        return ada;
    }

    static int SecondsLeft(TestClient& client) {
        const std::string text = client.TextOf(Countdown);
        // Skips to the first digit and reads the number from there, so "Wait 34 s" gives 34. A
        // text without digits makes substr throw std::out_of_range.
        return std::stoi(text.substr(text.find_first_of("0123456789")));
    }
};

TEST_F(ServerOutage, ThatLastsCoversTheBoardWithACountdownThatLeadsHome) {
    TestClient& ada = PlayUntilTheServerGoesAway();
    // Read about a second after the server went, which is why at least 33 seconds must be left.
    const int early = SecondsLeft(ada);
    StepFor(10s);
    EXPECT_GE(early, 33);
    // The display shows whole seconds, so one either way is allowed: from 34, ten seconds later,
    // 23 to 25 pass.
    EXPECT_NEAR(SecondsLeft(ada), early - 10, 1);
    EXPECT_FALSE(ada.IsShown(GoHome));

    // The limit covers what is left of the countdown: from 34, about 24 seconds remain at this
    // point.
    StepUntil([&ada] { return ada.IsShown(GoHome); }, 30s);
    EXPECT_FALSE(ada.IsShown("Reconnect/Popup/Panel/Content/Countdown"));
    ada.Tap(GoHome);
    StepUntil([&ada] { return ada.ActiveScreen() == ScreenNames::Home; }, 10s);
    // The outage logs errors by its nature; they are taken without a look.
    ada.TakeErrors();
}

TEST_F(ServerOutage, OfAFewSecondsHidesThePanelAndPlayGoesOn) {
    TestClient& ada = PlayUntilTheServerGoesAway();
    ada.Link.TakeServerAway(false);
    StepUntil([&ada] { return !ada.IsShown(Panel); }, 10s);
    ada.TakeErrors();

    Testing::PlayToEnd(*this, {&ada});
    EXPECT_FALSE(ada.IsShown(Panel));
    // The match must end by being played out, not by the client giving up because of the outage.
    EXPECT_EQ(ada.CountLogged("GameSurrender"), 0);
}

// The token goes when the same account logs in on other devices, and when it is reset.
TEST_F(Connecting, AClientWhoseTokenIsRetiredLogsInAgainByItself) {
    TestClient& ada = BootClient();
    const auto& session = ada.GetService<IAuthenticationDataService>();
    const std::string deviceId = ada.GetService<Common::IDeviceIdentifierService>().GetDeviceId();
    const auto credit = [&] {
        ada.GetService<INetworkService>().ApiCall(Gameplay::GoldUpdateCall({.Quantity = 7, .Secret = CreditingSecret}));
    };
    const auto goldOf = [&] {
        return ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold);
    };

    // Counts the rounds done. Log counts add up over the whole test, so the expected numbers are
    // worked out from it.
    int refusals = 0;
    for (const std::function<void()>& retire : std::initializer_list<std::function<void()>>{
             [&] {
                 // Logs the same account in as often as it may have live tokens, which pushes out
                 // the one Ada holds.
                 for (std::int64_t login = 0; login < LocalServer::MostLiveTokens; ++login)
                     Server.Login.LogIn({.LoginType = LoginType::DeviceUniqueId, .AccountId = deviceId}, "");
             },
             [&] { Server.Credentials.RetireTokens(UserOf(ada).UserId().value()); }}) {
        const std::string first = session.Token();
        const int gold = goldOf();
        retire();
        credit();
        // Both calls go out with the retired token before a step is made. Each must be sent again
        // and credited once, 14 in all, and the two refusals must share one login.
        credit();
        StepUntil([&] { return goldOf() == gold + 14; }, 5s);
        EXPECT_NE(session.Token(), first);
        // Two resent calls a round: 2 * (0 + 1) = 2 after the first, 2 * (1 + 1) = 4 after the
        // second.
        EXPECT_EQ(ada.CountLogged("Sending again with the next token"), 2 * (refusals + 1));

        // A third credit goes out with the new token, and must bring neither a resend nor another
        // login.
        credit();
        StepUntil([&] { return goldOf() == gold + 21; }, 5s);
        EXPECT_EQ(Server.Credentials.UserOfToken(session.Token()), UserOf(ada).UserId());
        // The increment stands inside the check, which evaluates it once: 1 after the first round,
        // 2 after the second.
        EXPECT_EQ(ada.CountLogged("logging in again"), ++refusals);
    }
}

TEST_F(Connecting, AHubThatRefusesTheTokenIsJoinedAfterTheNextLogin) {
    TestClient& ada = BootClient();
    const auto& connections = ada.Watch(EventNames::SocketConnected);
    // Retired before the hub is first asked, so the very first connection is refused with 401.
    Server.Credentials.RetireTokens(UserOf(ada).UserId().value());
    ada.Fire(EventNames::SocketConnect);

    StepUntil([&] { return !connections.empty(); }, 5s);
    EXPECT_TRUE(ada.GetService<ISocketService>().IsReady());
    EXPECT_THAT(ada.TakeErrors(), testing::Contains(HasSubstr("status 401")));
    EXPECT_EQ(ada.CountLogged("logging in again"), 1);
}

// The hub's connection of the account before the reset must not play on as the newcomer.
TEST_F(Connecting, AResetClosesTheHubConnectionAndTheClientComesBackWithANewToken) {
    TestClient& ada = BootClient();
    const auto& session = ada.GetService<IAuthenticationDataService>();
    const auto& connections = ada.Watch(EventNames::SocketConnected);
    const auto& closings = ada.Watch(EventNames::SocketDisconnected);
    ada.Fire(EventNames::SocketConnect);
    StepUntil([&] { return !connections.empty(); }, 5s);
    const std::string first = session.Token();

    ada.GetService<INetworkService>().ApiCall(ResetMeCall());
    StepUntil([&] { return !closings.empty(); }, 1s);
    // The second connection comes without another SocketConnect being fired: the client has to log
    // in and join again by itself.
    StepUntil([&] { return connections.size() == 2; }, 5s);
    EXPECT_NE(session.Token(), first);
    EXPECT_EQ(Server.Credentials.UserOfToken(session.Token()), UserOf(ada).UserId());
    EXPECT_EQ(ada.CountLogged("logging in again"), 1);
    ada.TakeErrors();
}

TEST_F(Connecting, NoSecretReachesTheLogOrTheDisk) {
    TestClient& ada = AddClient();
    ada.Start();
    StepUntil([&] { return ada.CountLogged("Boot started.") > 0; });
    // Raised as soon as the boot has logged its start, so the rest of it is logged in full detail.
    ada.GetService<ILog>().SetLogLevel(LogLevel::Trace);
    StepUntil([&] { return ada.HasBooted(); });

    ada.GetService<INetworkService>().ApiCall(Gameplay::GoldUpdateCall({.Quantity = 7, .Secret = CreditingSecret}));
    Step(2);
    // A new player's 100 and the 7 credited here. It shows that the call with the secret was
    // really made.
    EXPECT_EQ(ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold), 107);

    // Copied before Quit(), because the checks that use it come after the client has ended.
    const std::string token = ada.GetService<IAuthenticationDataService>().Token();
    ada.Quit();
    // Proves that request bodies were logged at all; without it the zero below could simply mean a
    // quiet log.
    EXPECT_GT(ada.CountLogged("bodyString"), 0);
    EXPECT_EQ(ada.CountLogged(token) + ada.CountLogged(CreditingSecret), 0);
    // Searched after Quit(), so that what is written on the way out is included.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ada.ProfileFolder())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_THAT(ReadFile(entry.path()), Not(HasSubstr(token))) << entry.path();
    }
}

} // namespace
} // namespace Game::Network
