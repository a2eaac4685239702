/*
 * Runs the authority's simulation for a match and carries messages between it and the players'
 * seats. Receive takes what players send: attempts go through ReadInput and the gate, while a
 * surrender or a turn's readiness goes straight to the authority. Tick steps the authority, then
 * drains its messages through Relay, which broadcasts them, holds a turn's end back for the
 * screens, or finishes the game. Once the result is set the authority no longer runs, and a player
 * who asks is sent the end again.
 */
#include "shared/flow/relay/match_host.h"

#include <algorithm>

#include "shared/board/simulation/match_terms.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/relay/hub_translation.h"
#include "shared/flow/relay/input_checks.h"
#include "shared/state/context/server_context.h"
#include "shared/state/game/game_progress_dtos.h"
#include "shared/state/game/game_result_model.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/snapshot_response_model.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/social/chat_message_model.h"
#include "shared/state/turn/player_ready_for_turn_model.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using Kind = GameplayMessageType;
using Tag = GameMessageTag;

/// A chain takes a few ticks to compute but seconds to show, and the next turn must not overtake it on a screen.
float GetAnimationTime(const SnapshotModel& snapshot) {
    // A TimeDelay of 3 gives 2 * 3 + 0.5 = 6.5 seconds.
    constexpr float Allowance = 2.0f;
    constexpr float Margin = 0.5f;
    return Allowance * snapshot.TimeDelay + Margin;
}

/// The players keep at least half of the round's time-out for their answer: ten seconds, unless one is away.
float GetLongestHold(ServerContext& context) {
    return context.isRoundTimeout() ? context.roundTimeoutEntity().duration().Value / 2 : 0;
}

} // namespace

MatchHost::MatchHost(const MatchTerms& terms, IMatchRoom& room, IServerLogger& logger)
    : _room(room), _authority(terms, MatchSide::Authority, logger) {
    // The authority is built by now, so its entities can tell which player is the bot. Seats are
    // neither added nor removed after this loop, so references to them stay valid.
    for (const PlayerModel& player : terms.Players.Players) {
        if (Authority().Context.GetEntityWithPlayer(player.UserId.ToString()).isBot()) {
            _botId = player.UserId;
        } else {
            _seats.push_back({.PlayerId = player.UserId});
        }
    }
}

MatchHost::Seat& MatchHost::SeatOf(Platform::Guid playerId) {
    const auto seat = std::ranges::find(_seats, playerId, &Seat::PlayerId);
    if (seat == _seats.end()) throw std::invalid_argument(fmt::format("{} has no seat in this match.", playerId));
    return *seat;
}

// What the players say.

void MatchHost::Receive(Platform::Guid senderId, const HubMessage& message) {
    Seat& seat = SeatOf(senderId);
    // Chat is taken before the result is looked at, so it still gets through after the end.
    if (message.Tag == Tag::SendChatMessage) return TakeChat(seat, message);
    if (_result) {
        if (message.Tag == Tag::PlayerReady || message.Tag == Tag::SnapshotRequest) SendEnd(seat);
        return;
    }
    switch (message.Tag) {
        case Tag::PlayerReady: return TakeReady(seat);
        case Tag::Input:
        case Tag::ToolUse:
        case Tag::BoosterUse: return TakeInput(seat, message);
        case Tag::TurnPlayerReady: return TakeTurnReady(seat);
        case Tag::SnapshotRequest: return _gate.RequestSnapshot(senderId);
        case Tag::GameSurrender: return _authority.Send(GameplayMessage::Of<Kind::PlayerSurrender>(senderId));
        default: return;
    }
}

void MatchHost::TakeReady(Seat& seat) {
    seat.IsReadyToStart = true;
    // The time is empty once the game has started, so a repeated PlayerReady does not start it
    // again. Every seat must be ready, connected or not.
    if (!_readyTime || !std::ranges::all_of(_seats, &Seat::IsReadyToStart)) return;
    _readyTime.reset();
    _authority.Send(GameplayMessage::Of<Kind::StartGame>());
    for (Seat& each : _seats) SendStart(each);
}

void MatchHost::TakeInput(const Seat& seat, const HubMessage& message) {
    auto input = ReadInput(Authority().Context, seat.PlayerId.ToString(), message);
    if (!input || !_gate.OfferInput(seat.PlayerId, std::move(*input))) {
        Authority().Logger.Info("Dropped {} of player {}.", message.Tag, seat.PlayerId);
    }
}

void MatchHost::TakeTurnReady(Seat& seat) {
    // Only the first answer to a turn's end is passed on; a repeated one, or one that comes before
    // the end was sent, is dropped.
    if (!std::exchange(seat.OwesTurnReady, false)) return;
    _authority.Send(
        GameplayMessage::Of<Kind::ReadyForTurnStartReceivedFromClient>(PlayerReadyForTurnModel{seat.PlayerId}));
}

void MatchHost::TakeChat(const Seat& seat, const HubMessage& message) {
    const auto chat = message.Read<ChatMessageModel>();
    // Copies just these two fields into a new model, so whatever else the sender filled in is not
    // passed on.
    Broadcast({Tag::SendChatMessage, ChatMessageModel{.EmoteType = chat.EmoteType, .Message = chat.Message}},
              seat.PlayerId);
}

void MatchHost::Disconnect(Platform::Guid playerId) {
    // A loss that is reported twice suspends the player once.
    const bool wasConnected = std::exchange(SeatOf(playerId).IsConnected, false);
    if (wasConnected && !_result) _authority.Send(GameplayMessage::Of<Kind::PlayerSuspended>(playerId));
}

void MatchHost::Rejoin(Platform::Guid playerId) {
    Seat& seat = SeatOf(playerId);
    // Has to come before the sends below, since Send skips a seat that is not connected.
    const bool wasConnected = std::exchange(seat.IsConnected, true);
    if (_result) return SendEnd(seat);
    // Sent only when Disconnect came before, as the rule that removes the mark logs an error when
    // there is none.
    if (!wasConnected) _authority.Send(GameplayMessage::Of<Kind::PlayerSuspendRemoved>(playerId));
    // Before the start there is nothing to catch up on: TakeReady sends GameStart once all seats
    // are ready.
    if (_readyTime) return;
    if (!seat.HasHeardStart) SendStart(seat);
    _gate.RequestSnapshot(playerId);
}

// What the authority says.

void MatchHost::Tick(float deltaTime) {
    if (_result) return;
    AwaitTurnEnd(deltaTime);
    _gate.Tick();
    RunAuthority(deltaTime);
    // Relay can set the result, and messages still queued behind the game's end are then not
    // taken.
    while (!_result) {
        const auto message = _authority.TakeMessage();
        if (!message) return AwaitStart(deltaTime);
        Relay(*message);
    }
}

void MatchHost::AwaitStart(float deltaTime) {
    if (!_readyTime || (*_readyTime -= deltaTime) > 0) return;
    const auto ready = std::ranges::find_if(_seats, &Seat::IsReadyToStart);
    // The first ready seat wins, else the bot. With no bot either, the winner is empty and the
    // game ends as a ServerError.
    const auto winnerId = ready == _seats.end() ? _botId : ready->PlayerId;
    Finish({.ResultType = winnerId ? GameResultType::TechnicalWin : GameResultType::ServerError, .WinnerId = winnerId});
}

void MatchHost::RunAuthority(float deltaTime) {
    try {
        _authority.Tick(deltaTime);
    } catch (const std::exception&) {
        // The controller has logged the failure and queued the game's end.
    }
}

void MatchHost::Relay(const GameplayMessage& message) {
    switch (message.Type()) {
        case Kind::CurrentPlayerChanged:
            return Broadcast({Tag::TurnChange, *message.Data<Kind::CurrentPlayerChanged>()});
        case Kind::TurnStarted: return Broadcast({Tag::TurnStarted});
        case Kind::SwitchAttempted:
        case Kind::ToolUseAttempt:
        case Kind::BoosterUseAttempt:
            // The mover has played it already, and would play an echo again.
            return Broadcast(AttemptToHub(message).value(),
                             Platform::Guid::Parse(GetCurrentPlayerId(Authority().Context)));
        case Kind::BotEmoteUsed:
            // The authority reacts to a game of two humans too.
            if (_botId) Broadcast({Tag::SendChatMessage, *message.Data<Kind::BotEmoteUsed>()});
            return;
        case Kind::SendTimeSnapshot:
            return Broadcast({Tag::TimeSnapshotResponse, *message.Data<Kind::SendTimeSnapshot>()});
        case Kind::SendSnapshot: return SendSnapshot(*message.Data<Kind::SendSnapshot>());
        case Kind::TurnFinished: return HoldTurnEnd(*message.Data<Kind::TurnFinished>());
        case Kind::GameFinished: return Finish(*message.Data<Kind::GameFinished>());
        default: return;
    }
}

void MatchHost::HoldTurnEnd(const TurnFinishedModel& turn) {
    _turnEnd = {Tag::TurnFinished, turn};
    // With a time-out of 20 seconds the cap is 10: a TimeDelay of 3 holds for 6.5 seconds, while
    // one of 6 would need 12.5 and gets 10. Without a time-out the hold is 0, and the end goes out
    // in the next tick, as Tick calls AwaitTurnEnd before it relays.
    _turnEndHold = std::min(GetAnimationTime(turn.Snapshot.value()), GetLongestHold(Authority().Context));
}

void MatchHost::AwaitTurnEnd(float deltaTime) {
    if (!_turnEndHold || (*_turnEndHold -= deltaTime) > 0) return;
    _turnEndHold.reset();
    // Set for absent players too, so that one who rejoins before answering gets the turn's end
    // again after the snapshot.
    for (Seat& seat : _seats) seat.OwesTurnReady = true;
    Broadcast(_turnEnd);
}

void MatchHost::SendSnapshot(const SnapshotResponseModel& response) {
    const Seat& seat = SeatOf(response.ReceiverId.value());
    SnapshotDto snapshot;
    snapshot.Snapshot = response.SnapshotModel;
    Send(seat, {Tag::SnapshotResponse, std::move(snapshot)});
    // A snapshot empties the follower's queue, where the turn's end may still have been waiting.
    if (seat.OwesTurnReady) Send(seat, _turnEnd);
}

void MatchHost::Finish(const GameResultModel& result) {
    GameFinishedDto& end = _result.emplace();
    end.GameDefinition = Authority().GameDefinition;
    end.GameResultType = result.ResultType;
    end.WinnerUserId = result.WinnerId;
    end.Players = Authority().Players.Players;
    for (PlayerModel& player : *end.Players) {
        // The points are kept in the authority's state, so the copied player models get them here.
        player.Score = Authority().Context.GetEntityWithPlayer(player.UserId.ToString()).totalScore().Value;
    }
    _room.RecordResult(end);
    for (const Seat& seat : _seats) SendEnd(seat);
}

// What the players hear.

void MatchHost::SendStart(Seat& seat) {
    Send(seat, {Tag::GameStart, GameStartDto{}});
    // Send skips a player who is away; that one counts as not having heard, and gets GameStart
    // from Rejoin.
    seat.HasHeardStart = seat.IsConnected;
}

void MatchHost::SendEnd(const Seat& seat) {
    if (!seat.IsConnected) return;
    Send(seat, {Tag::GameEnd, _result.value()});
    _room.SendRewards(seat.PlayerId);
}

void MatchHost::Send(const Seat& seat, const HubMessage& message) {
    if (seat.IsConnected) _room.Send(seat.PlayerId, message);
}

void MatchHost::Broadcast(const HubMessage& message, std::optional<Platform::Guid> except) {
    for (const Seat& seat : _seats) {
        // An empty `except` equals no seat's id, so all seats are sent to. The same holds when the
        // mover is the bot, which has no seat.
        if (seat.PlayerId != except) Send(seat, message);
    }
}

} // namespace ZQ::Tessaro::SharedSimulation
