/*
 * Takes a swap from request to result. It comes from a bot as a ready entity, or from the local
 * player or the server as a message, and is checked according to its sender. An admitted message
 * becomes a switch attempt entity too, and the adding of that entity triggers the later systems.
 * They relay the attempt unless the server sent it, and then either exchange the two pieces or, if
 * both are special, make a combination of them.
 */
#include "shared/board/switching/switch_attempt_systems.h"

#include "shared/board/switching/switch_extensions.h"
#include "shared/board/switching/switch_refusal.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/switch/switch_attempt_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Logs the reason of a refusal, which is all the answer that it gets.
bool Admit(const SimulationServices& services, const SwitchAttemptModel& request, SwitchSender sender) {
    const std::optional<std::string> refusal = GetSwitchRefusal(services.Context, request, sender);
    if (refusal) services.Logger.LogError(*refusal);
    return !refusal;
}

// Turns an attempt back into the form of a request, so that a bot's attempt can go through the
// same check as a message, and so that attempts can be relayed.
SwitchAttemptModel Describe(const ServerEntity& attempt) {
    return {
        .PlayerId = attempt.playerOwned().PlayerId,
        .SourceIndex = attempt.switchAttempt().SourceIndex,
        .DestinationIndex = attempt.switchAttempt().DestinationIndex,
    };
}

// Both cells are asked alike, so the answer is the same before and after SwapPieceIndices has run:
// a rocket and a plain piece are no combination in either order.
bool IsCombo(const ServerContext& context, const SwitchAttemptComponent& attempt) {
    return context.GetEntityWithPieceIndex(attempt.SourceIndex).hasSpecialPiece() &&
           context.GetEntityWithPieceIndex(attempt.DestinationIndex).hasSpecialPiece();
}

/// An attempt that exists before the requests are read is a bot's. It may have been overtaken by the turn's end.
class DropRefusedBotSwitchAttemptSystem final : public ReactiveRule {
public:
    explicit DropRefusedBotSwitchAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchAttempt())) {}

private:
    void Execute(Entities attempts) override {
        // Once destroyed, the attempt fails the hasSwitchAttempt tests of the systems below, so it
        // is neither relayed nor carried out.
        if (!Admit(Services(), Describe(attempts.front()), SwitchSender::Bot)) attempts.front().Destroy();
    }
};

class CreateSwitchAttemptOnIncomingMessageFromVisualSystem final
    : public MessageRule<GameplayMessageType::SwitchAttempted> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& request) override {
        // A refused request ends here: without an entity, nothing below is triggered.
        if (!Admit(Services(), *request, SwitchSender::LocalPlayer)) return;

        CreateSwitchAttempt(Context(), request->SourceIndex, request->DestinationIndex, request->PlayerId.value());
        Log().Info("Switch attempt received from client: {} -> {}", request->SourceIndex, request->DestinationIndex);
    }
};

class CreateSwitchAttemptOnIncomingMessageFromServerSystem final
    : public MessageRule<GameplayMessageType::SwitchAttemptReceivedFromServer> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& request) override {
        if (!Admit(Services(), *request, SwitchSender::Server)) return;

        // The flag is set before the relay system gets its turn, and keeps the swap from being
        // sent back to where it came from.
        CreateSwitchAttempt(Context(), request->SourceIndex, request->DestinationIndex, request->PlayerId.value())
            .isFromServer(true);
    }
};

/// Relays a swap before it is tried: the other side undoes one that makes no match just as this side does.
class SendValidSwitchAttemptToOpponentSystem final : public ReactiveRule {
public:
    explicit SendValidSwitchAttemptToOpponentSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchAttempt())) {}

private:
    bool Filter(ServerEntity attempt) override { return attempt.hasSwitchAttempt() && !attempt.isFromServer(); }

    void Execute(Entities attempts) override {
        Raise<GameplayMessageType::SwitchAttempted>(Describe(attempts.front()));
    }
};

class SwapPieceIndicesOnSwitchAttemptSystem final : public ReactiveRule {
public:
    explicit SwapPieceIndicesOnSwitchAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchAttempt())) {}

private:
    // This filter and that of the combination system exclude each other, so an attempt leads to an
    // exchange or to a combination, not to both.
    bool Filter(ServerEntity attempt) override {
        return attempt.hasSwitchAttempt() && !IsCombo(Context(), attempt.switchAttempt());
    }

    void Execute(Entities attempts) override {
        const auto [source, destination] = attempts.front().switchAttempt();
        SwapPieceIndices(Context(), source, destination);
    }
};

/// Uses up two swapped special pieces for a combination on the destination, with the source's kind first.
class CreateComboOnDoubleSpecialPieceSwitchSystem final : public ReactiveRule {
public:
    explicit CreateComboOnDoubleSpecialPieceSwitchSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchAttempt())) {}

private:
    bool Filter(ServerEntity attempt) override {
        return attempt.hasSwitchAttempt() && IsCombo(Context(), attempt.switchAttempt());
    }

    void Execute(Entities attempts) override {
        const auto [source, destination] = attempts.front().switchAttempt();
        const ServerEntity first = UseUpPieceOn(source);
        const ServerEntity second = UseUpPieceOn(destination);
        // Marking leaves the components in place, so kinds and ids can still be read. A Bomb
        // swapped onto a Lightning gives the kinds Bomb, Lightning, on the cell of the Lightning.
        const std::vector types{first.specialPiece().Type, second.specialPiece().Type};

        const ServerEntity combo = Context().CreateEntity();
        combo.AddSpecialPieceCombo(destination, first.pieceId().Value, second.pieceId().Value, types);
        combo.AddPlayerOwned(GetCurrentPlayerId(Context()));
        // Like its two pieces, the combination is gone at the end of the tick, so whatever carries
        // it out has to run before that.
        combo.isMarkedForDispose(true);
        Log().Info("Special piece combo triggered on {} -- types: {},{}", destination, types.front(), types.back());
    }

    ServerEntity UseUpPieceOn(PieceIndex cell) const {
        const ServerEntity piece = Context().GetEntityWithPieceIndex(cell);
        piece.isMarkedForDispose(true);
        // Keeps ProcessSpecialPieceDestroySystem from firing the piece on its own.
        piece.isUsedInCombo(true);
        return piece;
    }
};

} // namespace

SwitchAttemptSystems::SwitchAttemptSystems(const SimulationServices& services) {
    // The bot check must stay ahead of the two message systems, or the attempts that they create
    // would be tested as a bot's. The relay and the two systems that act on the swap follow all
    // three, so they see this tick's admitted attempts and none that was refused.
    Add<DropRefusedBotSwitchAttemptSystem>(services);
    Add<CreateSwitchAttemptOnIncomingMessageFromVisualSystem>(services);
    Add<CreateSwitchAttemptOnIncomingMessageFromServerSystem>(services);
    Add<SendValidSwitchAttemptToOpponentSystem>(services);
    Add<SwapPieceIndicesOnSwitchAttemptSystem>(services);
    Add<CreateComboOnDoubleSpecialPieceSwitchSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
