/*
 * Follows the server through the change of turns. An approved turn end starts a local round
 * timeout and sends the ready message; the server's messages then change the current player and
 * start the turn. The timeout rule must run before the sender, because the sender clears the
 * approval flag that the timeout rule's filter tests.
 */
#include "shared/flow/handshake/follower_handshake_systems.h"

#include "shared/flow/handshake/round_timeout_systems.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_extensions.h"
#include "shared/state/turn/turn_change_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Only for the host to show: the server decides who loses by it.
class CreateRoundTimeoutOnTurnFinishApprovedSystem final : public ReactiveRule {
public:
    explicit CreateRoundTimeoutOnTurnFinishApprovedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinishApproved())) {}

private:
    // Longer than the authority's 20 seconds and independent of it: changing one leaves the other
    // as it is.
    static constexpr float RoundTimeoutDuration = 30.0f;

    bool Filter(ServerEntity approval) override {
        return approval.isTurnFinishApproved() && !Context().hasGameFinish();
    }

    void Execute(Entities) override {
        const ServerEntity timeout = StartRoundTimeout(Context(), RoundTimeoutDuration, Log());
        // Copies the mark that says whether the board was just rebuilt from the server's snapshot.
        // RemoveRoundTimeoutOnTurnChangeSystem reads it and keeps a marked timeout. The checkpoint
        // is already marked for disposal by now but must still exist.
        timeout.isSyncedWithServer(Context().turnFinishCheckpointEntity().isSyncedWithServer());
        Log().Info("Round timeout timer created.");
    }
};

class ChangeCurrentPlayerOnIncomingMessageSystem final
    : public MessageRule<GameplayMessageType::TurnChangedReceivedFromServer> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& change) override {
        if (Context().hasGameFinish()) return;

        // A rebuild may already have made this player current. ChangeTurn is not told whom to
        // choose, so the comparison must come first; a message without an id changes the turn
        // unchecked.
        if (change->CurrentPlayerId && IsCurrentPlayer(Context(), *change->CurrentPlayerId)) {
            Log().Info("Current player is already set to {}. Ignoring change message.", *change->CurrentPlayerId);
        } else {
            ChangeTurn(Context(), Log());
        }
    }
};

class StartTurnOnClientOnIncomingMessageSystem final : public MessageRule<GameplayMessageType::TurnStarted> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage() override {
        if (Context().hasGameFinish()) return;

        StartTurn(Context());
        Log().Info("Turn started.");
    }
};

class SendReadyMessageOnTurnFinishApprovedSystem final : public ReactiveRule {
public:
    explicit SendReadyMessageOnTurnFinishApprovedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinishApproved())) {}

private:
    bool Filter(ServerEntity approval) override {
        return approval.isTurnFinishApproved() && !Context().hasGameFinish();
    }

    void Execute(Entities) override {
        // CanDecide refuses while this flag is set, so leaving it on would block the approval of
        // the next turn end.
        Context().isTurnFinishApproved(false);
        Raise<GameplayMessageType::ReadyForTurnStart>();
        Log().Info("Sending ready for turn message");
    }
};

} // namespace

FollowerHandshakeSystems::FollowerHandshakeSystems(const SimulationServices& services) {
    Add<CreateRoundTimeoutOnTurnFinishApprovedSystem>(services);
    Add<ChangeCurrentPlayerOnIncomingMessageSystem>(services);
    Add<StartTurnOnClientOnIncomingMessageSystem>(services);
    Add<SendReadyMessageOnTurnFinishApprovedSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
