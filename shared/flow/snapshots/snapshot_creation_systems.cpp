/*
 * Decides when a snapshot of the match is due and sends it once the board and the turn have
 * settled. Requests and automatic causes meet in one flag on the context, which notes whether the
 * snapshot is manual and who asked for it. The sender waits for the board watch, empties the flag
 * and has the request system fill it again. Time snapshots have a flag of their own and go out in
 * the same pass, without waiting for a still board.
 */
#include "shared/flow/snapshots/snapshot_creation_systems.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/lists.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/flow/snapshots/still_board_watch.h"
#include "shared/state/snapshot/snapshot_response_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using RequesterId = std::optional<Platform::Guid>;

class InitializeSnapshotConfigSystem final : public InitializeRule {
public:
    explicit InitializeSnapshotConfigSystem(const SimulationServices& services) : InitializeRule(services) {
        if (!services.SnapshotConfig) Log().Error("Auto snapshot config is null. Passing default parameters.");
    }

    void Initialize() override {
        // Without a configuration the defaults go in, so that the automatic rules can read one
        // without a check.
        Context().ReplaceAutoSnapshotConfig(Services().SnapshotConfig.value_or(AutoSnapshotConfig{}));
    }
};

/// Keeps every request until its own snapshot is due; the flag has room for only one.
class SetSnapshotFlagOnIncomingSnapshotMessageSystem final : public MessageRule<GameplayMessageType::SnapshotRequest> {
public:
    using Rule::Rule;

    // Moves the oldest request into the flag if that is free. It is called when a request arrives
    // and again after each send, so requests are served in order of arrival.
    void FlagNextRequest() {
        if (_requesters.empty() || Context().hasWaitingForSnapshot()) return;

        Context().SetWaitingForSnapshot(/*newIsManual=*/true, _requesters.front());
        _requesters.erase(_requesters.begin());
    }

private:
    void ProcessIncomingMessage(const RequesterId& requesterId) override {
        // A requester still in line isn't added twice, and requests without an id share one place.
        // One already moved to the flag is no longer in line, so asking again at that point earns
        // a second snapshot.
        if (!Platform::Contains(_requesters, requesterId)) _requesters.push_back(requesterId);
        FlagNextRequest();
        Log().Info("Manual snapshot requested.");
    }

    std::vector<RequesterId> _requesters;
};

/// A cause of snapshots that the configuration can switch on. One that is due already covers it.
class AutoSnapshotRule : public ReactiveRule {
protected:
    AutoSnapshotRule(const SimulationServices& services, const Platform::Ecs::Matcher<ServerEntity>& changed,
                     bool AutoSnapshotConfig::*setting, std::string_view cause)
        : ReactiveRule(services, Added(changed)), _setting(setting), _cause(cause) {}

private:
    virtual bool IsCause(const ServerEntity& entity) const = 0;

    // IsCause comes last, so it is asked only while its setting is on and a started game hasn't
    // finished.
    bool Filter(ServerEntity entity) final {
        const AutoSnapshotConfig& config = *Context().autoSnapshotConfig().SnapshotConfig;
        return config.*_setting && Context().isGameStart() && !Context().hasGameFinish() && IsCause(entity);
    }

    void Execute(Entities) final {
        // A flag already set stays as it is. Overwriting it would lose the requester of a manual
        // snapshot, who has left the line by then.
        if (!Context().hasWaitingForSnapshot()) Context().SetWaitingForSnapshot(/*newIsManual=*/false, std::nullopt);
        Log().Info("Snapshot flag set to true on {}.", _cause);
    }

    bool AutoSnapshotConfig::*_setting;
    // Only a view, so the cause must be text that outlives the system, such as a literal.
    std::string_view _cause;
};

class SetSnapshotFlagOnMoveCountChangeSystem final : public AutoSnapshotRule {
public:
    explicit SetSnapshotFlagOnMoveCountChangeSystem(const SimulationServices& services)
        : AutoSnapshotRule(services, ServerMatcher::RemainingMove(), &AutoSnapshotConfig::SendOnMoveCountChange,
                           "move count change") {}

private:
    bool IsCause(const ServerEntity& player) const override {
        const int moveCount = player.remainingMove().Value;
        // With a MoveCount of 2, only 1 is a cause; 0 and the full 2 are not.
        return moveCount > 0 && moveCount < Services().GameDefinition.MoveCount;
    }
};

class SetSnapshotFlagOnCurrentPlayerChangeSystem final : public AutoSnapshotRule {
public:
    explicit SetSnapshotFlagOnCurrentPlayerChangeSystem(const SimulationServices& services)
        : AutoSnapshotRule(services, ServerMatcher::CurrentPlayer(), &AutoSnapshotConfig::SendOnTurnChange,
                           "current player change") {}

private:
    // The round has not been counted yet, so this also leaves out the change into the second round.
    bool IsCause(const ServerEntity& player) const override {
        const int round = Context().round().CurrentRound;
        // Round 0 doesn't count. In round 1 a change to the starting player is left out while one
        // to another player counts, and from round 2 on both do.
        return player.isCurrentPlayer() && round > 0 && !(round == 1 && player.isStartingPlayer());
    }
};

class SetSnapshotFlagOnBoosterUseSystem final : public AutoSnapshotRule {
public:
    explicit SetSnapshotFlagOnBoosterUseSystem(const SimulationServices& services)
        : AutoSnapshotRule(services, ServerMatcher::BoosterBar(), &AutoSnapshotConfig::SendOnBoosterUse,
                           "booster use") {}

private:
    bool IsCause(const ServerEntity& player) const override {
        // An empty bar is taken as the sign of use, so a partial charge causes nothing.
        return player.hasBooster() && player.boosterBar().CurrentValue == 0;
    }
};

class SetSnapshotFlagOnToolUseSystem final : public AutoSnapshotRule {
public:
    explicit SetSnapshotFlagOnToolUseSystem(const SimulationServices& services)
        : AutoSnapshotRule(services, ServerMatcher::Tool(), &AutoSnapshotConfig::SendOnToolUse, "tool count change") {}

private:
    bool IsCause(const ServerEntity& tool) const override { return tool.hasTool(); }
};

/// Every tick that lands close to a mark counts, so ticks must be shorter than 0.1 s.
class SetTimeSnapshotFlagOnRemainingTimeSystem final : public ReactiveRule {
public:
    explicit SetTimeSnapshotFlagOnRemainingTimeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::RemainingTime().NoneOf(ServerMatcher::Delay()))) {}

private:
    /// Fractions of the turn's length.
    static constexpr std::array TimeMarks{0.85f, 0.5f, 0.15f};
    // A strict limit on both sides: with a RoundTime of 20, the mark 0.5 covers times between 9.95
    // and 10.05. Ticks of 0.04 s land there two or three times, and each of them raises the flag.
    static constexpr float TimeComparisonThreshold = 0.05f;

    bool Filter(ServerEntity timer) override {
        if (!timer.hasRound() || timer.hasDelay()) return false;

        const auto roundTime = static_cast<float>(Services().GameDefinition.RoundTime);
        return std::ranges::any_of(TimeMarks, [&](float mark) {
            return std::abs(timer.remainingTime().Value - roundTime * mark) < TimeComparisonThreshold;
        });
    }

    void Execute(Entities) override { Context().isWaitingForTimeSnapshot(true); }
};

/// Sends what is due as soon as a follower could carry on from it.
class SendSnapShotOnFlagSystem final : public ExecuteRule {
public:
    SendSnapShotOnFlagSystem(const SimulationServices& services, const StillBoardWatch& board,
                             SetSnapshotFlagOnIncomingSnapshotMessageSystem& requests)
        : ExecuteRule(services), _board(board), _requests(requests) {}

private:
    void Execute() override {
        // Sends all that is due in one pass: each turn of the loop takes the flag down and brings
        // up the next request, until none is left.
        while (Context().hasWaitingForSnapshot() && _board.IsStill() && IsTurnSettled()) {
            const auto& [isManual, requesterId] = Context().waitingForSnapshot();
            // The call to value() relies on IsTurnSettled having found a timer and a current
            // player, since GetSnapshotModel returns none without them.
            Raise<GameplayMessageType::SendSnapshot>(SnapshotResponseModel{
                .IsManual = isManual,
                .ReceiverId = requesterId,
                .SnapshotModel = GetSnapshotModel(Context(), Random(), isManual, Log()).value(),
            });
            // Must come before FlagNextRequest, which does nothing while the flag is set. The
            // other way round, the loop would end with requests still in line.
            Context().RemoveWaitingForSnapshot();
            _requests.FlagNextRequest();
        }
    }

    /// The counters follow a turn change a tick late, and so does the timer a turn's start. A follower that was
    /// rebuilt in between would never make up for either.
    bool IsTurnSettled() const {
        const ServerEntity round = Context().roundEntity();
        // A started turn with the round still on pause means that the timer has yet to start.
        // After the game's end this no longer holds a snapshot back.
        const bool isTimerDue = round.isTurnStarted() && round.isPause() && !Context().hasGameFinish();
        return round.hasRemainingTime() && !isTimerDue && IsCurrentPlayer(Context(), round.turn().CurrentPlayerId);
    }

    const StillBoardWatch& _board;
    SetSnapshotFlagOnIncomingSnapshotMessageSystem& _requests;
};

class SendTimeSnapshotSystem final : public ReactiveRule {
public:
    explicit SendTimeSnapshotSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::WaitingForTimeSnapshot())) {}

private:
    void Execute(Entities) override {
        Raise<GameplayMessageType::SendTimeSnapshot>(GetTimeSnapshotModel(Context()));
        // Lowered after sending, so that the next mark can raise it anew and wake this system
        // again.
        Context().isWaitingForTimeSnapshot(false);
    }
};

} // namespace

SnapshotCreationSystems::SnapshotCreationSystems(const SimulationServices& services) {
    Add<InitializeSnapshotConfigSystem>(services);
    auto& requests = Add<SetSnapshotFlagOnIncomingSnapshotMessageSystem>(services);
    Add<SetSnapshotFlagOnMoveCountChangeSystem>(services);
    Add<SetSnapshotFlagOnCurrentPlayerChangeSystem>(services);
    Add<SetSnapshotFlagOnBoosterUseSystem>(services);
    Add<SetSnapshotFlagOnToolUseSystem>(services);
    Add<SetTimeSnapshotFlagOnRemainingTimeSystem>(services);

    // Must run before the sender, which would otherwise judge stillness by older samples.
    const auto& board = Add<StillBoardWatch>(services.Context);
    Add<SendSnapShotOnFlagSystem>(services, board, requests);
    Add<SendTimeSnapshotSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
