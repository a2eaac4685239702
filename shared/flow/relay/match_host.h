#pragma once

#include <optional>
#include <vector>

#include "shared/board/simulation/match_simulation.h"
#include "shared/flow/relay/hub_message.h"
#include "shared/flow/relay/input_gate.h"
#include "shared/state/game/game_finished_dto.h"

namespace ZQ::Tessaro::SharedSimulation {

/// What a host needs of the room in which its match is played. None of these may call back into the host.
class IMatchRoom {
public:
    virtual ~IMatchRoom() = default;

    /// Only ever to a human who is connected.
    virtual void Send(Platform::Guid playerId, const HubMessage& message) = 0;
    /// Once, before any player hears of the end.
    virtual void RecordResult(const GameFinishedDto& result) = 0;
    /// Right after each GameEnd to that player: the moment for GameEndResult.
    virtual void SendRewards(Platform::Guid playerId) = 0;
};

/// The host's side of an online match: it runs the authority, and stands between it and the players' followers.
class MatchHost {
public:
    /// The seconds for which the start waits for the players. Then one who is ready wins.
    static constexpr float ReadyTimeout = 20.0f;

    /// The humans count as connected. The room and the logger must outlive the host. Throws for a game that cannot be
    /// played.
    MatchHost(const MatchTerms& terms, IMatchRoom& room, IServerLogger& logger);

    /// Drops what the sender may not say now. Throws `JsonError`, having changed nothing, for an unreadable payload.
    void Receive(Platform::Guid senderId, const HubMessage& message);
    /// The player hears nothing more, and its absence counts against it at the turn's end.
    void Disconnect(Platform::Guid playerId);
    /// The player has a new connection, whether or not the old one was reported lost, and is brought up to date.
    void Rejoin(Platform::Guid playerId);
    /// The step must stay below 0.1 s. A failure of the rules does not throw: it ends the game with ServerError.
    void Tick(float deltaTime);

    /// None while the game goes on.
    const std::optional<GameFinishedDto>& Result() const { return _result; }
    /// The inside of the match, for tests and tools.
    const SimulationServices& Authority() const { return _authority.Services(); }

private:
    /// A human's place in the match. A bot plays inside the authority, and needs none.
    struct Seat {
        Platform::Guid PlayerId;
        bool IsConnected = true;
        bool IsReadyToStart = false;
        bool HasHeardStart = false;
        bool OwesTurnReady = false;
    };

    Seat& SeatOf(Platform::Guid playerId);

    void TakeReady(Seat& seat);
    void TakeInput(const Seat& seat, const HubMessage& message);
    void TakeTurnReady(Seat& seat);
    void TakeChat(const Seat& seat, const HubMessage& message);

    void AwaitStart(float deltaTime);
    void RunAuthority(float deltaTime);
    void Relay(const GameplayMessage& message);
    void HoldTurnEnd(const TurnFinishedModel& turn);
    void AwaitTurnEnd(float deltaTime);
    void SendSnapshot(const SnapshotResponseModel& response);
    void Finish(const GameResultModel& result);

    void SendStart(Seat& seat);
    void SendEnd(const Seat& seat);
    void Send(const Seat& seat, const HubMessage& message);
    void Broadcast(const HubMessage& message, std::optional<Platform::Guid> except = std::nullopt);

    IMatchRoom& _room;
    MatchSimulation _authority;
    InputGate _gate{_authority};
    std::vector<Seat> _seats;
    std::optional<Platform::Guid> _botId;

    /// The seconds left for getting ready; none once the game has started.
    std::optional<float> _readyTime = ReadyTimeout;
    /// The latest turn's end, and the seconds for which it is still held back.
    HubMessage _turnEnd;
    std::optional<float> _turnEndHold;
    std::optional<GameFinishedDto> _result;
};

} // namespace ZQ::Tessaro::SharedSimulation
