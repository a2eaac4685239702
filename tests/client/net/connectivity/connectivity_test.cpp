/*
 * Plays network losses, server outages and long absences against the connection checker, the hub
 * and the resume guard. Each test changes the link or the server, lets simulated time pass, and
 * then compares the events raised, the messages the server got and the analytics lines. The
 * messages are read from the latest connection only, so after a reconnect the expectations start
 * afresh and leave out what went over the earlier one.
 */
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/connectivity/i_application_resume_service.h"
#include "client/net/connectivity/i_connection_checker_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/user/i_user_data_service.h"
#include "tests/client/net/connection_fixture.h"

namespace Game::Network {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Connectivity : public Testing::ConnectionFixture {
protected:
    // Without its command the event can be fired and recorded, and nothing bound to it runs.
    Connectivity() { Parts.Commands.Unbind(EventNames::OpenHomeScreen); }

    // The base comes first because it selects the environments before the checker service is asked
    // for anything.
    void SetUp() override {
        ConnectionFixture::SetUp();
        // The first check is made at once.
        EXPECT_TRUE(GetService<IConnectionCheckerService>().IsConnected());
        Step();
    }

    ISocketService& Socket() { return GetService<ISocketService>(); }

    // Opening the hub takes two steps; before them nothing can be expected at the server.
    void Connect() {
        Socket().Connect(false);
        Step(2);
    }

    // The link is restored after the last step, so on return the client has not yet noticed that
    // the network is back. Errors logged during the cut are taken here, which leaves a later
    // TakeErrors with only what came afterwards.
    void CutFor(float seconds) {
        Link.Conditions().IsCut = true;
        StepSeconds(seconds);
        Link.Conditions().IsCut = false;
        TakeErrors();
    }

    // A little over a second, enough for the checker to look at the link once more.
    void AwaitCheck() { StepSeconds(1.1f); }

    // The mediator stands for a match on screen. The tests that expect a reconnect or a snapshot
    // request build it first, and deactivating the object ends its messages.
    SceneObject& ShowMatch() { return Build("components: [GameConnectionCheckMediator]"); }
};

TEST_F(Connectivity, AnnouncesEachChangeOnce) {
    auto& status = Build(R"({components: {ConnectionStatusPanelMediator: {panel: Panel}},
                             children: [{name: Panel, active: false}]})");
    const auto& losses = Watch(EventNames::NetworkConnectionLost);
    const auto& returns = Watch(EventNames::NetworkConnectionSuccess);
    const auto& changes = Watch(EventNames::NetworkReachabilityChanged);

    Link.Reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    AwaitCheck();
    EXPECT_THAT(changes, SizeIs(1));

    CutFor(3);
    // The panel starts inactive in the scene, so only the loss can have shown it.
    EXPECT_TRUE(status.Child(0).IsActive());
    EXPECT_THAT(returns, IsEmpty());
    StepSeconds(3);
    EXPECT_FALSE(status.Child(0).IsActive());
    EXPECT_THAT(losses, SizeIs(1));
    ASSERT_THAT(returns, SizeIs(1));
    EXPECT_THAT(returns[0].As<NetworkConnectionChangedEvent>(), testing::FieldsAre(true, Link.Reachability));
    // One change came from the switch to the carrier network, and the cut and the return add two
    // more.
    EXPECT_THAT(changes, SizeIs(3));
}

TEST_F(Connectivity, ALongAbsenceSendsThePlayerHomeOnce) {
    std::vector<std::string_view> fired;
    // All three events go into one list, since separate watches could not show their order.
    for (const auto name :
         {EventNames::SocketDisconnected, EventNames::OpenHomeScreen, EventNames::ApplicationResumeTimeOut})
        Events().Subscribe(name, [&fired, name] { fired.push_back(name); });
    auto& guard = GetService<IApplicationResumeService>();
    const auto leaveFor = [&](TimeSpan span) {
        guard.OnApplicationLeft();
        Clock.Advance(span);
        guard.OnApplicationResume();
        // The second resume has no departure before it and must add nothing; a repeated event
        // would lengthen the list below.
        guard.OnApplicationResume();
    };

    // A resume without a departure, before and after connecting, is ignored, and so is an absence
    // of 15 seconds.
    guard.OnApplicationResume();
    leaveFor(15s);
    Connect();
    guard.OnApplicationResume();
    EXPECT_THAT(fired, IsEmpty());

    leaveFor(16s);
    Step(2);
    EXPECT_THAT(fired, ElementsAre("ApplicationResumeTimeOut", "OpenHomeScreen", "SocketDisconnected"));
}

TEST_F(Connectivity, AMatchResumesOnOneNewConnection) {
    Connect();
    SceneObject& match = ShowMatch();
    const auto& reconnects = Watch(EventNames::GameReconnectInitiated);
    CutFor(4);
    EXPECT_THAT(reconnects, SizeIs(1));

    AwaitCheck();
    // The first connection and its one replacement; a third peer would mean that the checker and
    // the hub had both reconnected.
    EXPECT_THAT(Server.Peers, SizeIs(2));
    EXPECT_THAT(Sent(), ElementsAre("Ping", "SnapshotRequest", "ApplicationResume", "Ping"));
    EXPECT_THAT(Analytics.Lines(), ElementsAre("NetworkConnectionStatusChanged ConnectionLost",
                                               "NetworkConnectionSucceed True ReachableViaLocalAreaNetwork",
                                               "NetworkReachabilityChanged True ReachableViaLocalAreaNetwork",
                                               "SocketConnectionRefreshed"));
    // Two more messages in six seconds bring the four to six. At that rate thirteen seconds would
    // show clearly if an inactive match went on sending.
    StepSeconds(6);
    EXPECT_THAT(Sent(), SizeIs(6));
    match.SetActive(false);
    StepSeconds(13);
    EXPECT_THAT(Sent(), SizeIs(6));
}

// The network stays, so only the hub can tell of it.
TEST_F(Connectivity, AServerThatGoesAwayRaisesOneReconnectAndIsAskedForASnapshotOnItsReturn) {
    Connect();
    ShowMatch();
    const auto& reconnects = Watch(EventNames::GameReconnectInitiated);
    Link.TakeServerAway(true);
    StepSeconds(1.5f);
    EXPECT_THAT(reconnects, SizeIs(1));
    // No second connection exists yet, so this is still the Ping of the first one.
    EXPECT_THAT(Sent(), ElementsAre("Ping"));

    Link.TakeServerAway(false);
    StepSeconds(3);
    TakeErrors();
    EXPECT_TRUE(Socket().IsReady());
    EXPECT_THAT(reconnects, SizeIs(1));
    EXPECT_THAT(Server.Peers, SizeIs(2));
    // The new connection carries the snapshot request alone, without the ApplicationResume that
    // follows a lost network.
    EXPECT_THAT(Sent(), ElementsAre("SnapshotRequest"));
}

// The hub gives up after its last delay; a server that restarts later has ended the match, and tells how at once.
TEST_F(Connectivity, AServerThatStaysAwayIsTriedAgainUntilItIsBack) {
    Connect();
    ShowMatch();
    Link.TakeServerAway(true);
    // Long enough for the hub to use up its own retries and close, so the return below depends on
    // something other than the hub trying again.
    StepSeconds(70);
    TakeErrors();
    EXPECT_EQ(Socket().GetState(), HubState::Closed);
    EXPECT_TRUE(Socket().IsServerAway());

    Link.TakeServerAway(false);
    StepSeconds(6);
    TakeErrors();
    EXPECT_TRUE(Socket().IsReady());
    EXPECT_FALSE(Socket().IsServerAway());
    EXPECT_THAT(Sent(), testing::Contains("SnapshotRequest"));
}

TEST_F(Connectivity, ARefreshSurvivesAClosedHubAndARefusal) {
    Connect();
    ShowMatch();
    // Fifty seconds without a network close the hub for good, which the next line makes sure of
    // before the refusal is tried.
    CutFor(50);
    ASSERT_EQ(Socket().GetState(), HubState::Closed);
    Server.Refuses = true;
    AwaitCheck();
    // A session without a token logs in for its refusal, which this server cannot answer.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("401"), "Request Error: "));

    Server.Refuses = false;
    // A different kind of network gives the next check a change to announce, and the snapshot
    // request shows that the earlier refusal did not end the attempts.
    Link.Reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    AwaitCheck();
    EXPECT_THAT(Sent(), testing::Contains("SnapshotRequest"));
}

TEST_F(Connectivity, ASinglePlayerGameOnlyReportsTheNetwork) {
    UserInfoModel user;
    user.UserId = Guid::NewGuid();
    GetService<IUserDataService>().SetUserInfo(user);
    GetService<Gameplay::IGameDefinitionService>().SetNewSinglePlayerGameData(GameMode::Classic);
    ShowMatch();
    const auto& reconnects = Watch(EventNames::GameReconnectInitiated);
    CutFor(2);
    AwaitCheck();
    EXPECT_THAT(reconnects, IsEmpty());
    // The hub was never opened, and neither the loss nor the return may open it. The analytics
    // lines accordingly lack the SocketConnectionRefreshed of an online match.
    EXPECT_EQ(Socket().GetState(), HubState::Initial);
    EXPECT_THAT(Analytics.Lines(), ElementsAre("NetworkConnectionStatusChanged ConnectionLost",
                                               "NetworkConnectionSucceed True ReachableViaLocalAreaNetwork",
                                               "NetworkReachabilityChanged True ReachableViaLocalAreaNetwork"));
}

} // namespace
} // namespace Game::Network
