/*
 * Drives the socket service through events and direct calls against a scripted hub, covering how a
 * connection opens, closes, is replaced and is regained, and what travels over it. Outgoing calls
 * are read back from the server's latest peer. Incoming texts are injected into the link and come
 * out as typed events after a step. Unless a test is about a missing connection, it has to connect
 * first, since messages sent without one are dropped.
 */
#include "client/net/account/i_authentication_data_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/socket/socket_events.h"
#include "shared/state/turn/turn_change_model.h"
#include "tests/client/net/connection_fixture.h"

namespace Game::Network {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using ZQ::Tessaro::SharedSimulation::TurnChangeModel;

class Hub : public Testing::ConnectionFixture {
protected:
    // The tag test raises both of these events, and their commands must not run on its bare
    // messages.
    Hub() {
        Parts.Commands.Unbind(EventNames::SocketGameEnd);
        Parts.Commands.Unbind(EventNames::SocketGameEndResult);
    }

    ISocketService& Socket() { return GetService<ISocketService>(); }

    void Connect() {
        Fire(EventNames::SocketConnect);
        Step(2);
        // A failed assertion leaves only this helper, so the calling test would still go on.
        ASSERT_TRUE(Socket().IsReady());
    }
};

TEST_F(Hub, ConnectsWithTheTokenAndCloses) {
    const auto& connections = Watch(EventNames::SocketConnected);
    const auto& closings = Watch(EventNames::SocketDisconnected);
    // The token has to be set before connecting, because it travels in the query of the request
    // that opens the hub.
    GetService<IAuthenticationDataService>().SetToken("open-sesame");
    Connect();
    EXPECT_EQ(Server.Requests.at(0).Path, "/signalr-hubs/client");
    EXPECT_EQ(Server.Requests.at(0).Query, (Net::QueryPairs{{"access_token", "open-sesame"}, {"resume", "False"}}));
    EXPECT_THAT(connections, SizeIs(1));
    EXPECT_THAT(Sent(), ElementsAre("Ping"));

    // Reconnecting an open hub does nothing, which the single peer below confirms. Of the two
    // disconnects after it, the first closes the hub and the second only logs that it is closed.
    Socket().Reconnect(true);
    Fire(EventNames::SocketDisconnect);
    Fire(EventNames::SocketDisconnect);
    Step(2);
    EXPECT_EQ(CountLogged("Disconnect Socket is already close"), 1);
    EXPECT_THAT(closings, SizeIs(1));
    EXPECT_THAT(Server.Peers, SizeIs(1));

    Socket().Reconnect(false);
    Step(2);
    EXPECT_THAT(connections, SizeIs(2));
    // The sum is zero only if both counts are, so the token must not have reached the log either.
    EXPECT_EQ(CountLogged("already connected") + CountLogged("open-sesame"), 0);
}

TEST_F(Hub, ReplacesALiveConnection) {
    Connect();
    const auto& connections = Watch(EventNames::SocketConnected);
    const auto& closings = Watch(EventNames::SocketDisconnected);
    Socket().Connect(true);
    // No step has run yet: the connection that is still open is announced at once, and its
    // replacement is announced two steps later.
    EXPECT_THAT(connections, SizeIs(1));

    Step(2);
    EXPECT_THAT(connections, SizeIs(2));
    EXPECT_THAT(closings, SizeIs(1));
    EXPECT_EQ(Server.Peers.at(0)->CloseCount, 1);
    EXPECT_EQ(Net::FindValue(Server.Requests.back().Query, "resume"), "True");
    EXPECT_TRUE(Socket().IsReady());
}

TEST_F(Hub, DropsWhatIsSentWithoutAConnectionButCountsIt) {
    // Before the first connection none of these calls may move the hub out of its initial state.
    Socket().Disconnect();
    Socket().Ping();
    Socket().SendReadyMessage();
    Socket().Reconnect(true);
    EXPECT_EQ(Socket().GetState(), HubState::Initial);

    Socket().FindMatch({});
    Socket().CancelMatch();
    Socket().SendGameMessage(GameMessageTag::Input, {});
    Socket().SendGameMessage(GameMessageTag::Input, {});
    EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(4), testing::Each(HasSubstr("is NOT Ready!"))));

    Connect();
    Socket().FindMatch({.CustomSeed = 9});
    Socket().CancelMatch();
    Socket().SendReadyMessage();
    Socket().SendGameMessage(GameMessageTag::GameSurrender, {});
    Step();
    // The assertion stops the test here if a message is missing, before the lines below index into
    // the list.
    ASSERT_THAT(Sent(), ElementsAre("Ping", "FindMatch", "CancelMatch", "PlayerReady", "GameSurrender"));
    EXPECT_EQ(Invocations()[1].Argument<MatchMakingRequestDto>(0).CustomSeed, 9);
    EXPECT_EQ(Invocations()[3].Argument<SocketMessageDto>(1).Order, 0);
    // The surrender is the third message given to SendGameMessage and carries Order 3, so the two
    // dropped Input messages used up their numbers. PlayerReady carries 0.
    EXPECT_EQ(Invocations()[4].Argument<SocketMessageDto>(1).Order, 3);
}

TEST_F(Hub, TurnsEachTagIntoItsEvent) {
    Connect();
    // The last parameter only passes the event's type. Each tag arrives through both hub methods,
    // which makes two events, and doubles as the Order so that the message can be recognised
    // inside the event. The message with tag 401 that follows must not raise the event a third
    // time.
    const auto expectEvent = [this]<class Event>(int tag, std::string_view name, Event) {
        const auto& fired = Watch(name);
        for (const char* method : {"SendMessage", "SendGameMessage"})
            Link.Network.InjectText(Net::EncodeInvocation(method, tag, SocketMessageDto{.Order = tag}));
        Link.InjectGameMessage(401, "{}");
        Step();
        ASSERT_THAT(fired, SizeIs(2)) << tag;
        EXPECT_EQ(fired[1].As<Event>().SocketMessage.Order, tag);
    };
    // These four tags share one event, and each round watches it anew, so the count starts from
    // zero every time.
    for (const int tag : {300, 302, 303, 304})
        expectEvent(tag, "SocketMatchMakingResponse", MatchMakingResponseEvent{});
    expectEvent(301, "SocketMatchMakingSuccess", MatchMakingSuccessEvent{});
    expectEvent(405, "InputReceivedFromServer", InputReceivedFromServerEvent{});
    expectEvent(400, "SocketGameStart", SocketGameStartEvent{});
    expectEvent(410, "SocketGameEnd", SocketGameEndEvent{});
    expectEvent(411, "SocketGameEndResult", SocketGameEndResultEvent{});
    expectEvent(4021, "SocketSnapshotReceived", SocketSnapshotReceivedEvent{});
    expectEvent(4023, "SocketTimeSnapshotReceived", SocketTimeSnapshotReceivedEvent{});
    expectEvent(701, "SocketToolUseReceived", SocketToolUseReceivedEvent{});
    expectEvent(700, "SocketBoosterUseReceived", SocketBoosterUseReceivedEvent{});
    expectEvent(102, "SocketChatMessageReceived", SocketChatMessageReceivedEvent{});
    expectEvent(421, "SocketTurnStarted", SocketTurnStartedReceivedEvent{});
    expectEvent(422, "SocketTurnFinished", SocketTurnFinishedReceivedEvent{});
    expectEvent(424, "SocketTurnChange", SocketTurnChangeReceivedEvent{});
    EXPECT_EQ(CountLogged("Socket Message Received"), 4);
}

TEST_F(Hub, LogsAndIgnoresHostileMessages) {
    Connect();
    int turns = 0;
    Events().Subscribe(EventNames::SocketTurnChange, [&turns](const SocketTurnChangeReceivedEvent& event) {
        // An inner message of null yields an empty optional, and value() then throws before the
        // turn is counted.
        event.GetInnerMessage<TurnChangeModel>().value();
        ++turns;
    });
    // The hub protocol ends each message with the character 1e, so this arrives as a complete
    // message with unreadable content.
    Link.Network.InjectText("}{ nonsense\x1e");
    Link.Network.InjectText(Net::EncodeInvocation("SendGameMessage"));
    Link.Network.InjectText(Net::EncodeInvocation("SendGameMessage", 424, "no envelope"));
    Link.InjectGameMessage(424, "[1, 2]");
    Link.InjectGameMessage(424, "null");
    Link.Network.InjectText(Net::EncodeInvocation("SendErrorMessage", SocketMessageDto{}));
    Link.InjectGameMessage(424, "{}");
    Step();
    EXPECT_THAT(TakeErrors(), SizeIs(5));
    // Only the final message with an empty object gives a turn model, and it arrives after all the
    // bad ones, so they did not stop the hub from reading on.
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(Socket().IsReady());
}

TEST_F(Hub, RegainsADroppedConnectionQuietly) {
    Connect();
    const auto& connections = Watch(EventNames::SocketConnected);
    const auto& closings = Watch(EventNames::SocketDisconnected);
    const auto& failures = Watch(EventNames::SocketClosedWithError);
    Link.Network.DropSockets();
    Step(3);
    EXPECT_TRUE(Socket().IsReady());
    EXPECT_EQ(CountLogged("[SignalR] OnReconnected"), 1);
    EXPECT_THAT(failures, SizeIs(1));
    // The hub came back by itself, which raises SocketClosedWithError but no new SocketConnected.
    EXPECT_THAT(connections, IsEmpty());

    Link.Conditions().IsCut = true;
    // After 41 seconds without a network the hub is still trying; within the next two it gives up
    // and raises SocketDisconnected once.
    StepSeconds(41);
    EXPECT_THAT(closings, IsEmpty());
    StepSeconds(2);
    EXPECT_THAT(closings, SizeIs(1));
    TakeErrors();
}

// Only a hub that closed of itself, with no token coming to open it again, leaves nothing to wait for.
TEST_F(Hub, IsOutOfReachOnlyWhenNothingWillOpenItAgain) {
    Link.Conditions().IsCut = true;
    Fire(EventNames::SocketConnect);
    // The first attempt has not failed for good yet, so there is still something to wait for.
    EXPECT_FALSE(Socket().IsOutOfReach());
    StepSeconds(60);
    EXPECT_EQ(Socket().GetState(), HubState::Closed);
    EXPECT_TRUE(Socket().IsOutOfReach());

    Link.Conditions().IsCut = false;
    Connect();
    EXPECT_FALSE(Socket().IsOutOfReach());
    // A hub that was closed on request is not out of reach, unlike one that ran out of attempts.
    Socket().Disconnect();
    Step(2);
    EXPECT_FALSE(Socket().IsOutOfReach());

    // A refused token leaves the hub waiting for the next login's, until the session has none to give.
    Server.Refuses = true;
    Socket().Reconnect(false);
    Step(2);
    EXPECT_EQ(Socket().GetState(), HubState::Closed);
    EXPECT_FALSE(Socket().IsOutOfReach());
    // The hub was closed before this call too, so its state alone does not tell whether anything
    // will open it again.
    Socket().GiveUpOnToken();
    EXPECT_TRUE(Socket().IsOutOfReach());
    TakeErrors();
}

// A login replaces the token, and the server retires the old one as it issues the new: the hub that carries the old
// one is refused after the new one came.
TEST_F(Hub, ConnectsWithATokenThatCameWhileTheLastWasRefused) {
    auto& session = GetService<IAuthenticationDataService>();
    // Only the old token is refused, so the result depends on which token each request carries.
    Server.RefusesUpgrade = [](const Net::IncomingRequest& request) {
        return Net::FindValue(request.Query, "access_token") == "retired";
    };
    session.SetToken("retired");
    Fire(EventNames::SocketConnect);
    // The new token arrives before any step has run, while the connection with the old one is
    // already under way.
    session.SetToken("fresh");
    Step(4);
    EXPECT_TRUE(Socket().IsReady());
    // The refused request and the one with the new token; a login would have added a third.
    EXPECT_THAT(Server.Requests, SizeIs(2));
    EXPECT_EQ(CountLogged("logging in again"), 0);
    TakeErrors();
}

// A single player message holds the object itself rather than text to decode. Asking for its own
// type returns it, asking for another type throws, and a message without an object returns
// nothing.
TEST(SocketBaseEvent, ConvertsNothingInASinglePlayerGame) {
    const SocketGameEndEvent event{SinglePlayerMessage(MatchMakingRequestDto{.CustomSeed = 3})};
    EXPECT_EQ(event.GetInnerMessage<MatchMakingRequestDto>().value().CustomSeed, 3);
    EXPECT_THROW(event.GetInnerMessage<TurnChangeModel>(), std::logic_error);
    EXPECT_FALSE(SinglePlayerMessage({}).GetInnerMessage<TurnChangeModel>());
}

} // namespace
} // namespace Game::Network
