/*
 * Keeps the players' remaining moves in step with the game. A new round refills them, a swap's
 * match chain takes one away, and an earned extra move gives one back; all three go through
 * ChangeMoveCount, so that the stored count and the message agree. The systems react to components
 * added to or removed from shared entities, and the order in which the constructor adds them
 * decides what happens when several react in one tick.
 */
#include "shared/flow/rounds/move_count_systems.h"

#include <algorithm>

#include "shared/state/game/game_definition_model.h"
#include "shared/state/turn/move_count_changed_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Sets and announces the count that `change` names.
void ChangeMoveCount(ServerContext& context, const ServerEntity& player, MoveCountChangedModel change) {
    player.ReplaceRemainingMove(change.RemainingMoveCount);
    // Filled in from the entity just changed, so callers leave PlayerId out and the message names
    // the right player.
    change.PlayerId = player.player().PlayerId;
    CreateOutgoingMessageEntity<GameplayMessageType::PlayerMoveCountChanged>(context, std::move(change));
}

class SetPlayerMoveCountToMaxOnRoundChangeSystem final : public ReactiveRule {
public:
    explicit SetPlayerMoveCountToMaxOnRoundChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Round())) {}

private:
    bool Filter(ServerEntity round) override {
        const int number = round.round().CurrentRound;
        // Round 0 and rounds past the last refill nothing: with a RoundCount of 3, only rounds 1
        // to 3 pass. A snapshot's round is skipped too, and leaves the counts as they are.
        return !round.isSyncedWithServer() && number > 0 && number <= Services().GameDefinition.RoundCount &&
               Context().isGameStart() && !Context().hasGameFinish();
    }

    void Execute(Entities) override {
        const int moveCount = Services().GameDefinition.MoveCount;
        for (const ServerEntity& player : Context().GetEntities(ServerMatcher::Player())) {
            ChangeMoveCount(Context(), player, {.RemainingMoveCount = moveCount, .IsNewRound = true});
        }
    }
};

class DecreaseRemainingMoveCountOnMatchChainWithSwitchSystem final : public ReactiveRule {
public:
    explicit DecreaseRemainingMoveCountOnMatchChainWithSwitchSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::MatchChain())) {}

private:
    bool Filter(ServerEntity chain) override {
        if (!chain.hasMatchChain()) return false;

        const MatchCreationType type = TypeOf(chain.matchChain().CreationInfo);
        const ServerEntity player = Context().currentPlayerEntity();
        // A swipe's chain counts whether or not the player is synced with the server; a combo's
        // counts only when there is a current player who is not. Chains of other types cost
        // nothing.
        return type == MatchCreationType::Swipe ||
               (type == MatchCreationType::SpecialPieceCombo && player && !player.isSyncedWithServer());
    }

    void Execute(Entities) override {
        const ServerEntity player = Context().currentPlayerEntity();
        // Takes one move per run, however many chains were collected, and stops at 0: 2 becomes 1,
        // and 0 stays 0.
        ChangeMoveCount(Context(), player, {.RemainingMoveCount = std::max(player.remainingMove().Value - 1, 0)});
    }
};

class IncreaseMoveCountOnExtraMoveEarnedSystem final : public ReactiveRule {
public:
    explicit IncreaseMoveCountOnExtraMoveEarnedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::EarnedExtraMove())) {}

private:
    void Execute(Entities players) override {
        const ServerEntity& player = players.front();
        const auto& [cell, matchId] = player.earnedExtraMove();
        const ExtraMoveModel extraMove{.ExtraMoveMatchId = matchId, .OriginatedPieceIndex = cell};
        // Capped at the round's allowance: with a MoveCount of 2, 1 becomes 2 and 2 stays 2.
        const int moveCount = std::min(player.remainingMove().Value + 1, Services().GameDefinition.MoveCount);
        ChangeMoveCount(Context(), player, {.RemainingMoveCount = moveCount, .ExtraMoveInfo = extraMove});
    }
};

class RemoveEarnedExtraMoveFlagFromCurrentPlayerOnMatchChainEndSystem final : public ReactiveRule {
public:
    explicit RemoveEarnedExtraMoveFlagFromCurrentPlayerOnMatchChainEndSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::MatchChain())) {}

private:
    void Execute(Entities) override {
        const ServerEntity player = Context().currentPlayerEntity();
        // A chain may end without an extra move. Taking the flag off lets a later chain add it
        // anew, which is what the increase reacts to.
        if (player.hasEarnedExtraMove()) player.RemoveEarnedExtraMove();
    }
};

class ClearPlayerMovesInTurnOnTurnChangeSystem final : public ReactiveRule {
public:
    explicit ClearPlayerMovesInTurnOnTurnChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    void Execute(Entities players) override {
        for (const ServerEntity& player : players) player.ReplaceMovesInTurn({});
    }
};

} // namespace

MoveCountSystems::MoveCountSystems(const SimulationServices& services) {
    Add<SetPlayerMoveCountToMaxOnRoundChangeSystem>(services);
    Add<DecreaseRemainingMoveCountOnMatchChainWithSwitchSystem>(services);
    // Comes after the decrease: from a full count of 2, a swipe gives 1 and the extra move 2
    // again. The other way round, the cap would swallow the extra move and leave 1.
    Add<IncreaseMoveCountOnExtraMoveEarnedSystem>(services);
    Add<RemoveEarnedExtraMoveFlagFromCurrentPlayerOnMatchChainEndSystem>(services);
    Add<ClearPlayerMovesInTurnOnTurnChangeSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
