#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/core/clock.h"
#include "platform/net/endpoint/rate_limiter.h"
#include "server/shared_namespace.h"
#include "shared/flow/relay/match_host.h"
#include "shared/state/host/server_logger.h"

namespace LocalServer {

class EmoteTable;
class GamesInPlay;
class Settlement;
class Switchboard;

/// What every room needs of the server.
struct RoomServices {
    const Platform::IClock& Clock;
    LocalServer::Switchboard& Switchboard;
    LocalServer::GamesInPlay& GamesInPlay;
    const EmoteTable& Emotes;
    /// May be empty.
    std::function<void(std::string_view message)> OnError;
};

/// One match: it keeps the host in step with the clock, carries its messages, and has its result paid.
class Room final : private Simulation::IMatchRoom, private Simulation::IServerLogger {
public:
    /// The fixed step of every match.
    static constexpr Platform::TimeSpan Step = Platform::TimeSpan(std::chrono::seconds(1)) / 60;

    /// The services must outlive the room.
    Room(Platform::Guid id, const Simulation::MatchTerms& terms, const RoomServices& services);

    void Receive(Platform::Guid playerId, const Simulation::HubMessage& message);
    void Rejoin(Platform::Guid playerId);
    void Disconnect(Platform::Guid playerId);
    /// For good. A game that still runs is forfeited, and paid before this returns.
    void Leave(Platform::Guid playerId);
    /// Keeps the end of a game that is over for the player's next connection, which would otherwise hear nothing.
    void KeepEndFor(Platform::Guid playerId);
    void Tick();

    /// Whether the game goes on, and the player is still on the connection on which it was announced.
    bool IsKnownTo(Platform::Guid playerId) const;
    /// Whether the game goes on without the player, whose connection is lost.
    bool IsAwayFrom(Platform::Guid playerId) const;
    /// Whether the time for a last word or a late rejoin has passed.
    bool HasExpired() const;

private:
    /// Within the rate, and something that the game's own client could have sent. Throws `JsonError`.
    bool MayChat(Platform::Guid playerId, const Simulation::HubMessage& message);
    void RunUntil(Platform::TimeSpan time);
    void TakeStep();

    void Send(Platform::Guid playerId, const Simulation::HubMessage& message) override;
    void RecordResult(const Shared::GameFinishedDto& result) override;
    void SendRewards(Platform::Guid playerId) override;
    std::optional<Settlement> TrySettle(const Shared::GameFinishedDto& result);

    void Write(Simulation::LogLevel level, std::string_view message, std::string_view identifier) override;
    /// Up to a number of lines, since a player causes these as often as he likes: the rules' errors and refused emotes.
    void ReportWithinLimit(std::string_view message);
    void Report(std::string_view message) const;
    /// The host logs as soon as it is made.
    IServerLogger& ErrorLog();

    Platform::Guid _id;
    const RoomServices& _services;
    int _errorCount = 0;
    Simulation::MatchHost _host;
    /// The clock's time up to which the match has been played.
    Platform::TimeSpan _playedUntil;
    std::optional<Platform::TimeSpan> _endedAt;
    std::set<Platform::Guid> _rejoined;
    std::set<Platform::Guid> _away;
    std::map<Platform::Guid, Platform::Net::RateLimiter> _chatRates;
};

} // namespace LocalServer
