/*
 * Turns a swap attempt into a result and hands that result on. The deciding rule looks for a match
 * or a combination in the context, exchanges the pieces where needed and sets a result that
 * carries the attempt's player. Two more rules react to the result: one records a successful swap
 * as a move, the other reports it whether or not it succeeded. The decision has to come after
 * matches are created, or a good swap would be undone as a failure.
 */
#include "shared/board/switching/switch_result_systems.h"

#include "platform/core/truth_text.h"
#include "shared/board/switching/switch_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/switch/switch_result_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class ProcessSwitchResultOnSwitchAttemptSystem final : public ReactiveRule {
public:
    explicit ProcessSwitchResultOnSwitchAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchAttempt())) {}

private:
    void Execute(Entities attempts) override {
        const ServerEntity& attempt = attempts.front();
        const auto [source, destination] = attempt.switchAttempt();
        // The groups are asked and not the attempt, so any match or combination present at this
        // point counts as the outcome of the swap.
        const bool isMatch = !Context().GetGroup(ServerMatcher::Match()).IsEmpty();
        const bool isCombo = !Context().GetGroup(ServerMatcher::SpecialPieceCombo()).IsEmpty();
        // A match alone gives success and leaves the pieces where they are. A combination alone
        // gives success and exchanges them. With neither, success is false and a second exchange
        // restores the cells, since swapping twice changes nothing.
        const bool isSuccess = isMatch || isCombo;

        // This undoes an ordinary swap. A combination's pieces have not moved yet, and so change cells here.
        if (!isMatch) SwapPieceIndices(Context(), source, destination);

        const ServerEntity result = Context().SetSwitchResult(source, destination, isSuccess, isCombo);
        result.AddPlayerOwned(attempt.playerOwned().PlayerId);
        result.isMarkedForDispose(true);
        Log().Info("Switch result created for {} -> {} with result {} -- is special piece combo: {}", source,
                   destination, Platform::TruthText(isSuccess), Platform::TruthText(isCombo));
    }
};

class AddSwitchMoveToPlayerOnSuccessfulSwitchUseSystem final : public ReactiveRule {
public:
    explicit AddSwitchMoveToPlayerOnSuccessfulSwitchUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchResult())) {}

private:
    bool Filter(ServerEntity entity) override { return entity.hasSwitchResult() && entity.switchResult().IsSuccess; }

    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) {
            const SwitchResultComponent& result = entity.switchResult();
            RecordMove(Context(), entity.playerOwned().PlayerId,
                       PlayerSwitchMove{result.SourceIndex, result.DestinationIndex});
        }
    }
};

class SendSwitchResultSystem final : public ReactiveRule {
public:
    explicit SendSwitchResultSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SwitchResult())) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) {
            const SwitchResultComponent& result = entity.switchResult();
            Raise<GameplayMessageType::SwitchFinished>(SwitchResultModel{
                .PlayerId = entity.playerOwned().PlayerId,
                .SourceIndex = result.SourceIndex,
                .DestinationIndex = result.DestinationIndex,
                .IsSuccess = result.IsSuccess,
                .IsSpecialPieceCombo = result.IsSpecialPieceCombo,
            });
        }
    }
};

} // namespace

SwitchDecisionSystems::SwitchDecisionSystems(const SimulationServices& services) {
    Add<ProcessSwitchResultOnSwitchAttemptSystem>(services);
}

// The move is recorded before the message about the swap is raised.
SwitchReportSystems::SwitchReportSystems(const SimulationServices& services) {
    Add<AddSwitchMoveToPlayerOnSuccessfulSwitchUseSystem>(services);
    Add<SendSwitchResultSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
