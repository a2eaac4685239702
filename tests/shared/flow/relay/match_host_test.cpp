/*
 * Runs a match host against a room that stores each player's messages instead of sending them.
 * Tests pass hub messages in as Ada or Bob, let time pass in ticks, and read the stored mail, the
 * host's result or the state of its authority. Ada has the first turn. Looking at mail usually
 * empties it, so the order of the looks matters.
 */
#include "shared/flow/relay/match_host.h"

#include <gmock/gmock.h>

#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/flow/relay/hub_translation.h"
#include "shared/state/context/server_context.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/social/chat_message_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "tests/support/allocations/allocation_count.h"
#include "tools/sim/players/game_digest.h"
#include "tools/sim/players/inputs.h"
#include "tools/sim/players/sample_terms.h"
#include "tools/sim/players/simulated_client.h"

namespace GlimoraSim::MatchHostTests {
namespace {

using enum GameMessageTag;
using Platform::Guid;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int TicksPerSecond = 60;
constexpr int RoundTime = 30;

const Guid Ada = Guid::Parse(FirstPlayer);
const Guid Bob = Guid::Parse(SecondPlayer);

// The last player in the list is Bob, who becomes a bot when his BotPlayer is set.
MatchTerms Terms(bool isBobABot = false) {
    MatchTerms terms{{0, 3, 2, RoundTime, 7, 7, GameMode::Classic}, TwoPlayers(), TypicalDelays()};
    if (isBobABot) terms.Players.Players.back().BotPlayer.emplace();
    return terms;
}

HubMessage OnHub(const GameplayMessage& input) {
    return AttemptToHub(input).value();
}

/// A room that keeps what each player is sent.
class Room final : public IMatchRoom {
    ErrorLog _log;

public:
    explicit Room(const MatchTerms& terms = Terms()) : Host(terms, *this, _log) {}

    // Time moves only through ticks: Wait(3) makes 180 of them, and a part of a tick counts as a
    // whole one.
    void Wait(float seconds) {
        for (int tick = 0; static_cast<float>(tick) < seconds * TicksPerSecond; ++tick) Host.Tick(AuthorityStep);
    }

    /// The seconds until Ada is sent this tag. Both players' mail is then forgotten, but for that message of hers.
    float WaitFor(GameMessageTag tag) {
        // Looks before it ticks, so a message already in the mail gives 0. After 100 seconds
        // without the tag it throws, which fails the test rather than hanging it.
        for (int tick = 0; tick < 100 * TicksPerSecond; ++tick) {
            const auto found = std::ranges::find(Mail[Ada], tag, &HubMessage::Tag);
            if (found != Mail[Ada].end()) {
                // The copy must come before the clearing, which destroys the message that was
                // found.
                Awaited = *found;
                Mail.clear();
                return static_cast<float>(tick) * AuthorityStep;
            }
            Host.Tick(AuthorityStep);
        }
        throw std::runtime_error(fmt::format("{} never comes.", tag));
    }

    // Both players report ready, then time runs until Ada is sent the given tag. TurnChange stops
    // earlier than TurnStarted does, before the turn is running.
    void Start(GameMessageTag upTo = TurnStarted) {
        Host.Receive(Ada, {PlayerReady});
        Host.Receive(Bob, {PlayerReady});
        WaitFor(upTo);
    }

    /// The tags that a player is sent in the next moment, or was since the last look.
    std::vector<GameMessageTag> Heard(Guid playerId) {
        Wait(0.4f);
        std::vector<GameMessageTag> tags;
        for (const HubMessage& message : std::exchange(Mail[playerId], {})) tags.push_back(message.Tag);
        return tags;
    }

    // Asks the authority's own move finder, so the swap suits the board of this moment. It throws
    // when the board has no move. Without a playerId the message names no sender.
    HubMessage GoodSwap(std::optional<std::string> playerId) const {
        const auto move = Host.Authority().MoveFinder.GetPotentialMove(Host.Authority().Context).value();
        return {Input, SwitchAttemptModel{std::move(playerId), move.SourceIndex, move.DestinationIndex}};
    }

    MatchHost Host;
    std::map<Guid, std::vector<HubMessage>> Mail;
    HubMessage Awaited;
    int RecordCount = 0;

private:
    void Send(Guid playerId, const HubMessage& message) override {
        // While the game has no result, a chat message can come only from a bot, so any other one
        // fails the test here.
        const bool isEmote = message.Tag == SendChatMessage && !Host.Result();
        EXPECT_TRUE(!isEmote || Host.Authority().Players.Players.back().BotPlayer) << "an emote of no bot";
        Mail[playerId].push_back(message);
    }

    void RecordResult(const GameFinishedDto&) override { ++RecordCount; }

    void SendRewards(Guid playerId) override {
        // The result must have been recorded, and just once, before any player gets rewards. They
        // are stored as a GameEndResult so that tests see their place among the other messages.
        EXPECT_EQ(RecordCount, 1);
        Send(playerId, {GameEndResult});
    }
};

TEST(MatchHost, StartsOnceWhenEveryHumanIsReadyAndTellsOneWhoMissedIt) {
    Room room;
    room.Host.Receive(Ada, {PlayerReady});
    room.Host.Receive(Ada, {PlayerReady});
    room.Host.Rejoin(Ada);
    EXPECT_THAT(room.Heard(Ada), IsEmpty());

    // Ada's readiness outlasts her disconnection: Bob's answer starts the match without her. His
    // second answer doesn't start it again.
    room.Host.Disconnect(Ada);
    room.Host.Receive(Bob, {PlayerReady});
    room.Host.Receive(Bob, {PlayerReady});
    EXPECT_THAT(room.Heard(Bob), ElementsAre(GameStart, TurnChange));

    room.Host.Rejoin(Ada);
    room.Wait(3);
    // What she gets on her return is the start, the running turn and a snapshot, without the
    // TurnChange that she missed.
    EXPECT_THAT(room.Heard(Ada), ElementsAre(GameStart, TurnStarted, SnapshotResponse));
}

TEST(MatchHost, WhoeverIsReadyWinsAStartThatNeverComes) {
    struct Case {
        bool IsBobABot;
        std::optional<Guid> Ready;
        GameResultType Result;
        std::optional<Guid> Winner;
    };
    // A lone ready player wins, a bot counts as ready without saying so, and with nobody ready
    // there is no winner but a ServerError.
    for (const auto& [isBobABot, ready, result, winner] :
         {Case{false, Bob, GameResultType::TechnicalWin, Bob}, Case{true, {}, GameResultType::TechnicalWin, Bob},
          Case{false, {}, GameResultType::ServerError, {}}}) {
        Room room(Terms(isBobABot));
        if (ready) room.Host.Receive(*ready, {PlayerReady});
        EXPECT_NEAR(room.WaitFor(GameEnd), MatchHost::ReadyTimeout, 0.1f);
        EXPECT_EQ(room.Host.Result()->GameResultType, result);
        EXPECT_EQ(room.Host.Result()->WinnerUserId, winner);
    }
}

TEST(MatchHost, RelaysInputsToTheRivalOnlyInTheSendersNameAndOneAtATime) {
    Room room;
    // Stopping at TurnChange means that the inputs arrive before the turn has started. Bob still
    // gets both, ahead of TurnStarted.
    room.Start(TurnChange);
    room.Host.Receive(Ada, room.GoodSwap(std::nullopt));
    room.Host.Receive(Ada, OnHub(ToolInput(FirstPlayer, ToolType::Hammer, {6, 6})));
    room.Host.Receive(Ada, {SnapshotRequest});
    room.Wait(3.5f);

    // The swap was sent without a name and reaches Bob under Ada's id. These checks read the mail
    // directly and so come before Heard empties it.
    EXPECT_EQ(room.Mail[Bob].at(0).Read<SwitchAttemptModel>().PlayerId, FirstPlayer);
    EXPECT_THAT(DigestOfGame(room.Host.Authority()), testing::HasSubstr("used the Hammer"));
    // Equal counts of random draws show that the snapshot is level with the authority, with the
    // effects of both inputs in it.
    EXPECT_EQ(room.Mail[Ada].back().Read<SnapshotDto>().Snapshot.value().RndNextCount,
              room.Host.Authority().Random.GetRandomUseCount());
    EXPECT_THAT(room.Heard(Bob), ElementsAre(Input, ToolUse, TurnStarted));
    EXPECT_THAT(room.Heard(Ada), ElementsAre(TurnStarted, SnapshotResponse));
}

TEST(MatchHost, DropsWhatAPlayerMayNotSay) {
    Room room;
    room.Start();
    const std::string before = DigestOfTurn(room.Host.Authority());
    // Bob is not on turn, whichever name he uses, and Ada may not use his. Her own swaps reach
    // across two columns or the whole int range, where a plain difference would overflow. Column 7
    // lies just outside a board whose columns run from 0 to 6. The last entries lack their data or
    // come at the wrong time.
    const std::vector<std::pair<Guid, HubMessage>> messages{
        {Bob, room.GoodSwap(FirstPlayer)},
        {Bob, room.GoodSwap(SecondPlayer)},
        {Ada, room.GoodSwap(SecondPlayer)},
        {Ada, OnHub(SwapInput(FirstPlayer, {0, 0}, {2, 0}))},
        {Ada, OnHub(SwapInput(FirstPlayer, {INT_MIN, 0}, {INT_MAX, 0}))},
        {Ada, OnHub(ToolInput(FirstPlayer, ToolType::Hammer, {7, 0}))},
        {Ada, OnHub(ToolInput(FirstPlayer, ToolType{9}, {0, 0}))},
        {Ada, OnHub(BoosterInput(FirstPlayer, BoosterType::Salvo, {0, 0}))},
        {Ada, OnHub(BoosterInput(FirstPlayer, BoosterType::Thunder, {0, -1}))},
        {Ada, {Input}},
        {Ada, {ToolUse}},
        {Ada, {TurnPlayerReady}},
        {Ada, {TurnStarted}},
    };
    for (const auto& [sender, message] : messages) room.Host.Receive(sender, message);
    // Data of the wrong shape and a sender who isn't in the match throw instead of being dropped
    // silently.
    EXPECT_THROW(room.Host.Receive(Ada, {Input, Platform::AnyJson(Platform::ParseJson("[1]"))}), Platform::JsonError);
    EXPECT_THROW(room.Host.Receive(Guid(), {GameSurrender}), std::invalid_argument);

    EXPECT_THAT(room.Heard(Ada), IsEmpty());
    EXPECT_THAT(room.Heard(Bob), IsEmpty());
    EXPECT_EQ(DigestOfTurn(room.Host.Authority()), before);
}

TEST(MatchHost, AToolAtAnyTickOfATimeOutIsInTheTurnsSnapshotOrDropped) {
    // With a RoundTime of 0 the turn runs out after about two seconds, near tick 120. The loop
    // tries each tick from 108 to 125, each in a new room, to cover both sides of that moment.
    constexpr int RunOutTick = 2 * TicksPerSecond;
    MatchTerms terms = Terms();
    terms.GameDefinition.RoundTime = 0;
    for (int tick = RunOutTick - 12; tick < RunOutTick + 6; ++tick) {
        Room room(terms);
        room.Start();
        for (int count = 0; count < tick; ++count) room.Host.Tick(AuthorityStep);
        room.Host.Receive(Ada, OnHub(ToolInput(FirstPlayer, ToolType::Hammer, {6, 6})));
        room.WaitFor(TurnFinished);

        // If the tool was accepted, its random draws are in both counts, and if it was dropped,
        // they are in neither. A tool that worked after the snapshot was taken would set them
        // apart.
        EXPECT_EQ(room.Awaited.Read<TurnFinishedModel>().Snapshot.value().RndNextCount,
                  room.Host.Authority().Random.GetRandomUseCount())
            << tick;
    }
}

TEST(MatchHost, HoldsATurnsEndBackForItsAnimationsButLeavesTimeToAnswer) {
    for (const float matchDelay : {0.5f, 30.0f}) {
        MatchTerms terms = Terms();
        terms.GameDefinition.MoveCount = 1;
        terms.Delays.MatchDelay = matchDelay;
        Room room(terms);
        room.Start();
        // One matching swap should use up the only move, but an extra move can prolong the turn,
        // so swaps are sent until it is finished.
        while (!room.Host.Authority().Context.hasTurnFinished()) {
            room.Host.Receive(Ada, room.GoodSwap(FirstPlayer));
            room.Wait(0.2f);
        }
        // These answers come before the players have been sent TurnFinished, so they don't count:
        // Ada hears of no next turn afterwards.
        room.Host.Receive(Ada, {TurnPlayerReady});
        room.Host.Receive(Bob, {TurnPlayerReady});

        const float hold = room.WaitFor(TurnFinished);
        const float delay = room.Awaited.Read<TurnFinishedModel>().Snapshot.value().TimeDelay;
        // The hold is twice the snapshot's delay plus half a second, at most 10 seconds. A delay
        // of 3 gives 6.5, and one of 5 would give 10.5 and is cut to 10.
        EXPECT_NEAR(hold, std::min(2 * delay + 0.5f, 10.0f), 0.2f);
        EXPECT_THAT(room.Heard(Ada), IsEmpty());
    }
}

TEST(MatchHost, RepeatsAnUnansweredTurnEndAfterASnapshot) {
    Room room;
    room.Start();
    room.WaitFor(TurnFinished);
    room.Host.Receive(Ada, {TurnPlayerReady});
    room.Host.Receive(Ada, {SnapshotRequest});
    room.Host.Rejoin(Bob);
    // Ada has answered the turn's end and gets only her snapshot. Bob has not, so it is repeated
    // after his, and the next turn waits for him.
    EXPECT_THAT(room.Heard(Ada), ElementsAre(SnapshotResponse));
    EXPECT_THAT(room.Heard(Bob), ElementsAre(SnapshotResponse, TurnFinished));

    room.Host.Receive(Bob, {TurnPlayerReady});
    EXPECT_THAT(room.Heard(Ada), ElementsAre(TurnChange));
}

TEST(MatchHost, APlayerWhoStaysAwayLosesAndHearsItOnComingBack) {
    Room room;
    room.Start();
    room.Host.Disconnect(Bob);
    // The end comes at the round time plus two seconds, so after about 32.
    EXPECT_NEAR(room.WaitFor(GameEnd), RoundTime + 2, 0.2f);
    EXPECT_EQ(room.Awaited.Read<GameFinishedDto>().GameResultType, GameResultType::TechnicalWin);
    EXPECT_EQ(HubToFollower(room.Awaited)->Data<GameplayMessageType::TechnicalWinReceivedFromServer>(), Ada);

    room.Host.Rejoin(Bob);
    room.Host.Receive(Bob, {SnapshotRequest});
    // Coming back and asking for a snapshot each bring the end and the rewards. Once the game is
    // over, the request gets no snapshot.
    EXPECT_THAT(room.Heard(Bob), ElementsAre(GameEnd, GameEndResult, GameEnd, GameEndResult));
}

TEST(MatchHost, ASurrenderEndsTheGameWithItsScoresButNotTheChat) {
    Room room;
    room.Start();
    room.Host.Receive(Ada, OnHub(ToolInput(FirstPlayer, ToolType::Hammer, {2, 0})));
    room.Wait(1);
    room.Host.Receive(Ada, {GameSurrender});
    // Ada's surrender came first and is the one that counts. The follower's message names who gave
    // up, whereas a technical win names the winner.
    room.Host.Receive(Bob, {GameSurrender});
    room.WaitFor(GameEnd);
    EXPECT_EQ(room.Host.Result()->Players->at(0).Score, 7);
    EXPECT_EQ(HubToFollower(room.Awaited)->Data<GameplayMessageType::PlayerSurrender>(), Ada);

    room.Host.Receive(Ada, {SendChatMessage, ChatMessageModel{.Message = "emtBye"}});
    // WaitFor has emptied the mail, so the chat is Bob's first message. It is passed on without a
    // tick, and Ada gets no echo.
    EXPECT_EQ(room.Mail[Bob].at(0).Read<ChatMessageModel>().Message, "emtBye");
    EXPECT_THAT(room.Heard(Ada), IsEmpty());
}

TEST(MatchHost, AFollowerStaysInStepWithABotAndSeesItsEmotes) {
    std::set<GameMessageTag> tags;
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
        Dice dice(seed);
        MatchTerms terms = DrawTerms(dice);
        terms.Players.Players.back().BotPlayer.emplace();
        Room room(terms);
        SimulatedClient client(terms, Ada, {}, seed);
        client.OnMessage = [](const GameplayMessage& message) {
            // ManualSynced must not occur: the follower has to keep up from the relayed messages
            // alone.
            EXPECT_NE(message.Type(), GameplayMessageType::ManualSynced);
        };
        // Each round carries Ada's messages to the host, ticks it, delivers her mail and then
        // ticks the client. The limit is ten minutes of game time.
        for (int tick = 0; tick < 600 * TicksPerSecond && !client.Result(); ++tick) {
            while (const auto message = client.TakeMessage()) room.Host.Receive(Ada, *message);
            room.Host.Tick(AuthorityStep);
            for (const HubMessage& message : std::exchange(room.Mail[Ada], {})) {
                tags.insert(message.Tag);
                client.Receive(message);
            }
            client.Tick(AuthorityStep);
        }
        EXPECT_EQ(room.Host.Result().value().GameResultType, GameResultType::Normal);
        EXPECT_EQ(DigestOfGame(client.Follower()), DigestOfGame(room.Host.Authority()));
        // A bot is sent nothing. Even a look through Mail[Bob] would create an entry, hence
        // contains.
        EXPECT_FALSE(room.Mail.contains(Bob));
    }
    // The tags are gathered over all six games, since a single one need not show every kind.
    EXPECT_THAT(tags, testing::IsSupersetOf({Input, BoosterUse, SendChatMessage}));
}

TEST(MatchHost, AllocatesNothingInAnIdleTick) {
    Room room;
    room.Start();
    // The swap and the half second after it lie outside the measured stretch, so what they
    // allocate is not counted. The 180 ticks that follow may allocate nothing.
    room.Host.Receive(Ada, room.GoodSwap(FirstPlayer));
    room.Wait(0.5f);

    EXPECT_EQ(Testing::AllocationsOf([&] { room.Wait(3); }), 0);
}

} // namespace
} // namespace GlimoraSim::MatchHostTests
