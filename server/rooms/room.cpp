#include "server/rooms/room.h"

#include "server/hub/switchboard.h"
#include "server/rooms/emote_table.h"
#include "server/rooms/games_in_play.h"

namespace LocalServer {
namespace {

using namespace Simulation;
using namespace std::chrono_literals;
using Platform::Guid;
using Platform::TimeSpan;

/// The host needs two steps to pass a move on. They are taken ahead of the clock, so that the rival need not wait.
constexpr TimeSpan Lead = 2 * Room::Step;
/// A step costs several times less while the match is in the processor's cache, so an idle room takes a few in a row.
constexpr TimeSpan Batch = 4 * Room::Step;
/// More than this is not caught up with: a hitch of the server must not run the players' time out.
constexpr TimeSpan MaxLag = 250ms;
/// Far more than the host needs to take a surrender.
constexpr int MaxStepsToForfeit = 120;
constexpr TimeSpan LingerTime = 3min;
/// Each emote takes the rival's screen for seconds. Those beyond this rate are dropped.
constexpr Platform::Net::Rate ChatRate{.PerSecond = 1, .Burst = 10};
/// The rules, and the room itself, log what a player may not do as often as the player tries: a room writes no more.
constexpr int MaxErrorLines = 20;

} // namespace

Room::Room(Guid id, const MatchTerms& terms, const RoomServices& services)
    : _id(id), _services(services), _host(terms, *this, ErrorLog()), _playedUntil(services.Clock.Elapsed()) {}

void Room::Receive(Guid playerId, const Simulation::HubMessage& message) {
    if (message.Tag == GameMessageTag::SendChatMessage && !MayChat(playerId, message)) return;
    const TimeSpan now = _services.Clock.Elapsed();
    RunUntil(now);
    _host.Receive(playerId, message);
    RunUntil(now + Lead);
}

void Room::Rejoin(Guid playerId) {
    _rejoined.insert(playerId);
    _host.Rejoin(playerId);
    _away.erase(playerId);
    if (!_host.Result()) _services.GamesInPlay.MarkAway(_id, playerId, false);
}

void Room::Disconnect(Guid playerId) {
    _host.Disconnect(playerId);
    _away.insert(playerId);
    if (!_host.Result()) _services.GamesInPlay.MarkAway(_id, playerId, true);
}

void Room::Leave(Guid playerId) {
    _host.Receive(playerId, {GameMessageTag::GameSurrender});
    for (int step = 0; step < MaxStepsToForfeit && !_host.Result(); ++step) TakeStep();
    _host.Disconnect(playerId);
}

void Room::KeepEndFor(Guid playerId) {
    const auto& result = _host.Result();
    if (!result) return;
    try {
        _services.GamesInPlay.KeepUnheardEnd(playerId, _id, *result);
    } catch (const std::exception& error) {
        Report(fmt::format("The end could not be kept for {}: {}", playerId, error.what()));
    }
}

void Room::Tick() {
    const TimeSpan now = _services.Clock.Elapsed();
    if (now - _playedUntil >= Batch) RunUntil(now);
}

bool Room::IsKnownTo(Guid playerId) const {
    return !_host.Result() && !_rejoined.contains(playerId);
}

bool Room::IsAwayFrom(Guid playerId) const {
    return !_host.Result() && _away.contains(playerId);
}

bool Room::HasExpired() const {
    return _endedAt && _services.Clock.Elapsed() >= *_endedAt + LingerTime;
}

bool Room::MayChat(Guid playerId, const Simulation::HubMessage& message) {
    if (!_chatRates.try_emplace(playerId, ChatRate).first->second.TrySpend(1, _services.Clock.Elapsed())) return false;
    const auto refusal = _services.Emotes.Refusal(message.Read<Shared::ChatMessageModel>());
    if (refusal) ReportWithinLimit(fmt::format("An emote of {} was not passed on: {}.", playerId, *refusal));
    return !refusal;
}

void Room::RunUntil(TimeSpan time) {
    _playedUntil = std::max(_playedUntil, time - MaxLag);
    while (_playedUntil + Step <= time) TakeStep();
}

void Room::TakeStep() {
    _playedUntil += Step;
    _host.Tick(std::chrono::duration<float>(Step).count());
}

void Room::Send(Guid playerId, const Simulation::HubMessage& message) {
    _services.Switchboard.Send(playerId, message);
}

void Room::RecordResult(const GameFinishedDto& result) {
    _endedAt = _services.Clock.Elapsed();
    TrySettle(result);
}

void Room::SendRewards(Guid playerId) {
    if (const auto settlement = TrySettle(_host.Result().value()))
        Send(playerId, {GameMessageTag::GameEndResult, settlement->For(playerId)});
}

/// Rewards that could not be stored are not announced, and the next to ask for them tries again.
std::optional<Settlement> Room::TrySettle(const GameFinishedDto& result) {
    try {
        return _services.GamesInPlay.Pay({.RoomId = _id,
                                          .ResultType = result.GameResultType,
                                          .WinnerId = result.WinnerUserId,
                                          .Players = result.Players.value()});
    } catch (const std::exception& error) {
        Report(fmt::format("The result could not be paid: {}", error.what()));
        return std::nullopt;
    }
}

void Room::Write(LogLevel, std::string_view message, std::string_view) {
    ReportWithinLimit(message);
}

void Room::ReportWithinLimit(std::string_view message) {
    if (++_errorCount <= MaxErrorLines) Report(message);
}

void Room::Report(std::string_view message) const {
    if (_services.OnError) _services.OnError(fmt::format("Room {}: {}", _id, message));
}

IServerLogger& Room::ErrorLog() {
    SetLogLevel(LogLevel::Error);
    return *this;
}

} // namespace LocalServer
