#pragma once

#include <optional>

#include "shared/flow/relay/match_host.h"
#include "tools/sim/players/simulated_client.h"
#include "tools/sim/soak/slow_link.h"

namespace GlimoraSim {

/// A client at the far end of a connection, with a frame rate of its own and, when asked for, its share of bad luck.
class RemotePlayer {
public:
    RemotePlayer(const MatchTerms& terms, Platform::Guid playerId, MatchHost& host, Dice& dice, bool hasFaults);

    void SendFromHost(const HubMessage& message, double now) { _downlink.Send(message, now); }
    /// Plays the client's frames that are due, and hands the host what has reached it.
    void RunUntil(double now);
    /// Corrupts the board, pauses the client or cuts its connection, at some moment of the next seconds.
    void PlanFault(double now);

    Platform::Guid Id() const { return _id; }
    SimulatedClient& Client() { return _client; }
    const SimulatedClient& Client() const { return _client; }

private:
    enum class Fault { Corruption, Pause, LostConnection };

    struct PlannedFault {
        Fault Kind;
        double Start;
        double End;
        bool HasBegun = false;
    };

    void PlayFrame();
    void BeginFault();
    void EndFault();
    bool Suffers(Fault kind) const { return _fault && _fault->HasBegun && _fault->Kind == kind; }

    Platform::Guid _id;
    MatchHost& _host;
    Dice& _dice;
    SimulatedClient _client;
    SlowLink _uplink;
    SlowLink _downlink;
    float _usualFrameTime;
    double _time = 0;
    std::optional<PlannedFault> _fault;
};

} // namespace GlimoraSim
