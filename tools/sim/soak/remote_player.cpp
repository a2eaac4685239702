#include "tools/sim/soak/remote_player.h"

#include <array>

#include "shared/board/pieces/piece_creation_service.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/snapshots/still_board_watch.h"

namespace GlimoraSim {
namespace {

constexpr PlayStyle Style{.MinThinkTime = 0.4f, .MaxThinkTime = 4.0f, .IdleChance = 0.05f};

constexpr std::array FrameTimes{1.0f / 30, 1.0f / 60, 1.0f / 90};
/// A frame is up to this share shorter or longer than usual.
constexpr float Unevenness = 0.48f;

constexpr float InputLoss = 0.04f;
/// Far enough to reach the end of a turn, and the change to the next.
constexpr float LatestFaultStart = 20.0f;
/// Short enough for the player not to lose by it.
constexpr float LongestFault = 6.0f;

/// Puts a stranger in the place of a piece. Its new id shifts all later ones, so the board never heals by itself: that
/// could leave a wrong booster bar behind, which the checkpoint does not look at.
void CorruptBoard(const SimulationServices& game, Dice& dice) {
    const PieceIndex cell = DrawCell(game.Context, dice);
    game.Context.GetEntityWithPieceIndex(cell).Destroy();
    const PieceColor color = dice.OneOf(Platform::ValuesOf<PieceColor>());
    const ServerEntity stranger = game.PieceCreation.CreatePiece(game.Context, color, cell);
    const SpecialPieceType type = dice.OneOf(Platform::ValuesOf<SpecialPieceType>());
    if (type != SpecialPieceType::None) stranger.AddSpecialPiece(type);
}

} // namespace

RemotePlayer::RemotePlayer(const MatchTerms& terms, Platform::Guid playerId, MatchHost& host, Dice& dice,
                           bool hasFaults)
    : _id(playerId),
      _host(host),
      _dice(dice),
      _client(terms, playerId, Style, dice.NextSeed()),
      _uplink(dice, hasFaults ? InputLoss : 0),
      _downlink(dice, hasFaults ? InputLoss : 0),
      _usualFrameTime(dice.OneOf(FrameTimes)) {}

void RemotePlayer::RunUntil(double now) {
    while (_time < now) PlayFrame();
    while (const auto message = _uplink.TakeArrived(now)) _host.Receive(_id, *message);
}

void RemotePlayer::PlayFrame() {
    const float frameTime = _usualFrameTime * _dice.Between(1 - Unevenness, 1 + Unevenness);
    _time += frameTime;
    if (_fault && !_fault->HasBegun && _time >= _fault->Start) BeginFault();
    if (_fault && _time >= _fault->End) EndFault();
    if (Suffers(Fault::Pause)) return;

    while (const auto message = _downlink.TakeArrived(_time)) _client.Receive(*message);
    _client.Tick(frameTime);
    while (const auto message = _client.TakeMessage()) {
        if (!Suffers(Fault::LostConnection)) _uplink.Send(*message, _time);
    }
}

void RemotePlayer::PlanFault(double now) {
    if (_fault) return;
    const Fault kind = _dice.OneOf(std::array{Fault::Corruption, Fault::Pause, Fault::LostConnection});
    const double start = now + _dice.Between(0, LatestFaultStart);
    _fault = PlannedFault{kind, start, start + _dice.Between(0, LongestFault)};
}

void RemotePlayer::BeginFault() {
    ServerContext& context = _client.Follower().Context;
    if (_fault->Kind == Fault::Corruption) {
        // Only where this turn's checkpoint is still to come, and its start has been compared.
        if (!IsTurnTimerRunning(context) || !IsBoardQuiet(context)) return;
        CorruptBoard(_client.Follower(), _dice);
    }
    if (_fault->Kind == Fault::LostConnection) {
        _uplink.Cut();
        _downlink.Cut();
        _host.Disconnect(_id);
    }
    _fault->HasBegun = true;
}

void RemotePlayer::EndFault() {
    if (Suffers(Fault::Pause)) _client.RequestSnapshot();
    if (Suffers(Fault::LostConnection)) {
        _client.AwaitSnapshot();
        _host.Rejoin(_id);
    }
    _fault.reset();
}

} // namespace GlimoraSim
