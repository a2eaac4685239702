/*
 * Checks the traffic of an online match in both directions: hub events become messages for the
 * rules and the board, and messages of the rules become hub messages, events and lines of the
 * record. The match waits for a server that never speaks by itself, so a message is there because
 * a test put it there. Some tests look into the queues before a frame can empty them, others count
 * what a given number of frames lets through. The last ones send the game to the background and
 * bring it back.
 */
#include "client/app/overlays/floating_text_event.h"
#include "client/match/driver/driver_events.h"
#include "client/match/session/i_game_session_service.h"
#include "client/match/tools/tool_events.h"
#include "client/net/socket/socket_events.h"
#include "platform/core/json.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/player/players_data.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/switch/switch_result_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "shared/state/turn/turn_finished_model.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using namespace Network;
using Kind = GameplayMessageType;
using Kinds = std::vector<Kind>;
using testing::ElementsAre;
using testing::IsEmpty;

/// An event as the hub fires it, with its payload as JSON.
template <class Event, class Model>
Payload FromHub(const Model& model) {
    // The model goes through text and back, so the receiver has to read it from JSON as it would a
    // message from the hub.
    return Event{{.SocketMessage = {.Message = FromJson<AnyJson>(ToJson(model))}}};
}

// Takes the messages out in their order and leaves the queue empty, so that the next check sees
// nothing of this one.
Kinds Drain(IGameplayMessageQueue& queue) {
    Kinds kinds;
    while (const auto message = queue.TakeMessage()) kinds.push_back(message->Type());
    return kinds;
}

/// A match that waits for its server, so that nothing happens in it but what the test does.
class OnlineGame : public Testing::MatchFixture {
protected:
    // The rival is no bot, so no moves come from that side. After settling, the hub has already
    // been sent PlayerReady, which tests that look at all sent tags must expect or clear.
    void SetUp() override {
        OpenMatch({.IsRivalBot = false, .IsOnline = true});
        Settle();
    }

    std::vector<GameMessageTag> SentTags() const {
        std::vector<GameMessageTag> tags;
        for (const HubMessage& message : Hub.Sent) tags.push_back(message.Tag);
        return tags;
    }

    // The clock moves between the two calls without a frame being run, so the whole absence counts
    // as one span.
    void StayAway(TimeSpan span) {
        GetEngine().SetInBackground(true);
        Clock.Advance(span);
        GetEngine().SetInBackground(false);
    }
};

TEST_F(OnlineGame, SaysThatItIsReadyAndStartsWhenTheServerDoes) {
    // Five seconds without an answer must neither repeat the ready message nor start the game.
    StepSeconds(5);
    EXPECT_THAT(SentTags(), ElementsAre(GameMessageTag::PlayerReady));
    EXPECT_FALSE(Rules().isGameStart() || Board().isGameStart());

    Fire(EventNames::SocketGameStart, SocketGameStartEvent{});
    Step();
    EXPECT_TRUE(Rules().isGameStart() && Board().isGameStart());
}

TEST_F(OnlineGame, HubEventsReachTheirQueues) {
    const auto tool = [](ToolUsingState state) {
        return FromHub<SocketToolUseReceivedEvent>(ToolUseDto{.OnUsingState = state});
    };
    const auto booster = [](BoosterUsingState state) {
        return FromHub<SocketBoosterUseReceivedEvent>(BoosterUseDto{.UsingState = state});
    };
    // ForBoard is empty unless given, since only the two kinds of snapshot are meant for both
    // sides.
    struct Case {
        std::string_view Name;
        Payload Event;
        Kinds ForRules;
        Kinds ForBoard = {};
    };
    const std::vector<Case> cases{
        {EventNames::InputReceivedFromServer,
         FromHub<InputReceivedFromServerEvent>(SwitchAttemptModel{}),
         {Kind::SwitchAttemptReceivedFromServer}},
        {EventNames::SocketTurnStarted, SocketTurnStartedReceivedEvent{}, {Kind::TurnStarted}},
        {EventNames::SocketTurnFinished,
         FromHub<SocketTurnFinishedReceivedEvent>(TurnFinishedModel{}),
         {Kind::TurnFinishedReceivedFromServer}},
        {EventNames::SocketTurnChange,
         FromHub<SocketTurnChangeReceivedEvent>(TurnChangeModel{}),
         {Kind::TurnChangedReceivedFromServer}},
        {EventNames::SocketSnapshotReceived,
         FromHub<SocketSnapshotReceivedEvent>(SnapshotDto{}),
         {Kind::SnapshotReceived},
         {Kind::SnapshotReceived}},
        {EventNames::SocketTimeSnapshotReceived,
         FromHub<SocketTimeSnapshotReceivedEvent>(TimeSnapshotModel{}),
         {Kind::TimeSnapshotReceived},
         {Kind::TimeSnapshotReceived}},
        {EventNames::SocketToolUseReceived, tool(ToolUsingState::Input), {Kind::ToolUseAttemptReceivedFromServer}},
        {EventNames::SocketToolUseReceived, tool(ToolUsingState::None), {}},
        {EventNames::SocketToolUseReceived, tool(ToolUsingState::Active), {}},
        {EventNames::SocketToolUseReceived, tool(ToolUsingState::Cancel), {}},
        {EventNames::SocketBoosterUseReceived,
         booster(BoosterUsingState::Input),
         {Kind::BoosterUseAttemptReceivedFromServer}},
        {EventNames::SocketBoosterUseReceived, booster(BoosterUsingState::None), {}},
        {EventNames::SocketBoosterUseReceived, booster(BoosterUsingState::Active), {}},
        {EventNames::SocketBoosterUseReceived, booster(BoosterUsingState::Cancel), {}},
    };
    // Only the Input state of a tool or booster is passed to the rules. The other states queue
    // nothing, and these four events show that they are noticed: each is fired exactly once over
    // all the cases.
    const auto& hammers = Watch(EventNames::ToolEnteredInputState);
    const std::array others{&Watch(EventNames::ToolExitedInputState), &Watch(EventNames::RivalPlayerBoosterUsed),
                            &Watch(EventNames::RivalPlayerBoosterCanceled)};

    // No frame runs between the event and the check, because the rules and the board would take
    // their messages out of the queues.
    for (const Case& each : cases) {
        Fire(each.Name, each.Event);
        EXPECT_EQ(Drain(Driver().Rules().Incoming), each.ForRules) << each.Name;
        EXPECT_EQ(Drain(Driver().Board().Incoming), each.ForBoard) << each.Name;
    }
    // An assertion, since the next line reads the first element.
    ASSERT_EQ(hammers.size(), 1);
    EXPECT_FALSE(hammers[0].As<ToolChangedInputStateEvent>().IsUser);
    for (const auto* fired : others) EXPECT_EQ(fired->size(), 1);
}

TEST_F(OnlineGame, TheServersEndIsStoredAndTellsTheRulesWhoLostOrWon) {
    // Plays one end of the game and returns the message that the rules get for it. The stored
    // result is checked each time, so every call must replace the one before.
    const auto end = [this](GameResultType type, std::optional<Guid> winner) {
        GameFinishedDto finished;
        finished.Players = Driver().Rules().Players.Players;
        finished.GameResultType = type;
        finished.WinnerUserId = winner;
        Fire(EventNames::SocketGameEnd, FromHub<SocketGameEndEvent>(finished));
        EXPECT_EQ(GetService<IGameSessionService>().GameFinishedDto().value().GameResultType, type);
        return Driver().Rules().Incoming.TakeMessage().value();
    };
    const Guid me = Guid::Parse(MyId);

    EXPECT_EQ(end(GameResultType::Surrender, me).Data<Kind::PlayerSurrender>(), Guid::Parse(RivalId));
    EXPECT_EQ(end(GameResultType::Surrender, std::nullopt).Data<Kind::PlayerSurrender>(), me);
    // Here the message names the winner. Without one, the next line shows that the end is passed
    // on as an ordinary finish.
    EXPECT_EQ(end(GameResultType::TechnicalWin, me).Data<Kind::TechnicalWinReceivedFromServer>(), me);
    EXPECT_EQ(end(GameResultType::TechnicalWin, std::nullopt).Type(), Kind::GameFinishedReceivedFromServer);
    EXPECT_EQ(end(GameResultType::Normal, me).Type(), Kind::GameFinishedReceivedFromServer);
}

TEST_F(OnlineGame, AttemptsAndReadinessGoToTheHub) {
    // Drops the PlayerReady of the set-up, so that index 0 below is the first attempt.
    Hub.Sent.clear();
    SendFromRules<Kind::SwitchAttempted>(SwitchAttemptModel{.DestinationIndex = {2, 3}});
    SendFromRules<Kind::ToolUseAttempt>(ToolUseDto{});
    SendFromRules<Kind::BoosterUseAttempt>(BoosterUseDto{});
    SendFromRules<Kind::ReadyForTurnStart>();
    SendFromRules<Kind::SnapshotRequired>();
    const auto& reconnects = Watch(EventNames::GameReconnectInitiated);
    // The messages leave over several frames, and settling waits for all five of them.
    Settle();

    using enum GameMessageTag;
    EXPECT_THAT(SentTags(), ElementsAre(Input, ToolUse, BoosterUse, TurnPlayerReady, SnapshotRequest));
    EXPECT_EQ(Hub.Sent.at(0).Read<SwitchAttemptModel>().DestinationIndex, PieceIndex(2, 3));
    // Needing a snapshot is more than a request to the hub: it also announces a reconnect and
    // suspends the driver.
    EXPECT_EQ(reconnects.size(), 1);
    EXPECT_TRUE(Driver().HasSuspended());
}

TEST_F(OnlineGame, TheRecordHasEverySwapAndBoosterButOnlyTheToolsThatWorked) {
    const auto& tools = Watch(EventNames::ToolUsed);
    SendFromRules<Kind::SwitchFinished>(SwitchResultModel{RivalId, {3, 4}, {3, 5}});
    // IsSuccess is not set, so this Shuffle is neither written to the record nor announced as
    // used.
    SendFromRules<Kind::ToolUsed>(ToolUseDto{.PlayerId = RivalId, .ToolType = ToolType::Shuffle});
    SendFromRules<Kind::ToolUsed>(
        ToolUseDto{.PlayerId = MyId, .ToolType = ToolType::Hammer, .PieceIndex = {1, 2}, .IsSuccess = true});
    SendFromRules<Kind::BoosterUsed>(BoosterUseDto{BoosterType::Thunder, RivalId});
    // One frame for each of the four messages.
    Step(4);

    EXPECT_EQ(GetService<IGameSessionService>().GameRecord()->ToString(),
              fmt::format("Game seed: 1\n{0} switched 3-4 -> 3-5\n{1} used Hammer on 1-2\n{0} used Thunder booster.\n",
                          RivalId, MyId));
    ASSERT_EQ(tools.size(), 1);
    EXPECT_TRUE(tools[0].As<ToolUsedEvent>().IsMyPlayer);
}

TEST_F(OnlineGame, AFramePassesTheTimersMessagesAndThenOneOther) {
    const auto& timers = Watch(EventNames::TurnTimerChanged);
    const auto& delays = Watch(EventNames::TurnDelayChanged);
    SendFromRules<Kind::TurnTimerChanged>(9);
    SendFromRules<Kind::TurnTimerChanged>(8);
    SendFromRules<Kind::TurnDelayChanged>(2);
    SendFromRules<Kind::TurnDelayChanged>(1);
    SendFromRules<Kind::TurnTimerChanged>(7);

    // Frame one passes the timers 9 and 8 and then the delay 2, which ends it: two timers, one
    // delay. Frame two passes the delay 1 alone, and frame three the timer 7, which had to wait
    // behind it. Timer messages therefore never overtake another kind.
    for (const auto& [timerCount, delayCount] : {std::pair{2, 1}, {2, 2}, {3, 2}}) {
        Step();
        EXPECT_EQ(timers.size(), timerCount);
        EXPECT_EQ(delays.size(), delayCount);
    }
    EXPECT_EQ(timers.back().As<TurnTimerChangedEvent>().CurrentTime, 7);
}

TEST_F(OnlineGame, TheBoardsMessagesLeaveInOrderOnePerFrame) {
    Board().CreateEntity().AddOutgoingGameplayMessage(GameplayMessage::Of<Kind::PotentialMoveRequest>());
    Board().CreateEntity().AddOutgoingGameplayMessage(GameplayMessage::Of<Kind::StartGame>());

    for (const Kind expected : {Kind::PotentialMoveRequest, Kind::StartGame}) {
        Step();
        EXPECT_THAT(Drain(Driver().Rules().Incoming), ElementsAre(expected));
        // This holds after the first frame already, when the second message has not reached the
        // rules yet: both are collected from the entities at once and then handed on one by one.
        EXPECT_TRUE(Board().GetGroup(GameMatcher::OutgoingGameplayMessage()).IsEmpty());
    }
}

TEST_F(OnlineGame, AListenerThatThrowsKeepsNoMessageFromTheBoard) {
    // The exception is logged as an error, and the board must still get its message; otherwise it
    // would go on showing an old count.
    Events().Subscribe(EventNames::TurnPlayerMoveCountChanged, [] { throw std::runtime_error("Broken widget"); });
    SendFromRules<Kind::PlayerMoveCountChanged>(MoveCountChangedModel{.PlayerId = MyId, .RemainingMoveCount = 5});
    Step(2);

    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Board().myPlayerEntity().remainingMoveCount().Value, 5);
}

TEST_F(OnlineGame, AShortAbsenceAsksForASnapshotAndALongOneLeaves) {
    const auto& departures = Watch(EventNames::OpenHomeScreen);
    const auto& texts = Watch(EventNames::ShowFloatingText);

    // Just below the limit of 30 seconds, so the match goes on and asks for the current state.
    StayAway(29'900ms);
    EXPECT_THAT(departures, IsEmpty());
    EXPECT_EQ(SentTags().back(), GameMessageTag::SnapshotRequest);
    EXPECT_THAT(Analytics.Lines(), ElementsAre("UserFocusStatusChanged False", "UserFocusStatusChanged True"));

    // Exactly 30 seconds is already too long. The time starts anew with each absence.
    StayAway(30s);
    EXPECT_EQ(departures.size(), 1);
    EXPECT_EQ(texts.at(0).As<Common::FloatingTextEvent>().Message, "You were away too long");
}

TEST_F(OnlineGame, WithoutTheHubNoSnapshotIsAskedFor) {
    Hub.IsOpen = false;
    // One second is short enough for a snapshot, so the closed hub is the only reason that none is
    // requested.
    StayAway(1s);

    // The single tag comes from the set-up. The driver is not suspended either, as no answer could
    // be expected to release it.
    EXPECT_THAT(SentTags(), ElementsAre(GameMessageTag::PlayerReady));
    EXPECT_FALSE(Driver().HasSuspended());
    EXPECT_EQ(CountLogged("connection is not ready! Socket : False Internet :True"), 1);
}

} // namespace
} // namespace Game::Gameplay
