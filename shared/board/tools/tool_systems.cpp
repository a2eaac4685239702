/*
 * Hands out the players' tools at initialization, then carries each use from message to outcome.
 * An accepted message becomes an attempt entity, which is sent on unless it came from the server.
 * Judging the attempt spends a use if it is allowed and creates a result entity either way. The
 * remaining rules react to that result: they create the hammer's match, request a shuffle, hold
 * the turn timer, record the move and report the outcome. The rules pass their work along through
 * entities and the context, so they depend on the order in which they are added.
 */
#include "shared/board/tools/tool_systems.h"

#include "platform/core/truth_text.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/board/interaction/item_use.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/board/matches/match_entity.h"
#include "shared/board/tools/tool_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/player/players_data.h"
#include "shared/state/tools/tool_use_dto.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr int UsesPerTool = 1;

// Tests for the component first, so an entity without a result counts as unsuccessful and its
// value is not read.
bool IsSuccess(const ServerEntity& result) {
    return result.hasToolUseResult() && result.toolUseResult().IsSuccess;
}

bool IsUseOf(ToolType type, const ServerEntity& result) {
    return result.hasToolUseResult() && result.toolUseResult().Type == type;
}

class AddToolsForPlayersSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        for (const PlayerModel& player : Services().Players.Players) {
            if (!player.SelectedTools) continue;
            for (const PlayerToolModel& selected : *player.SelectedTools) {
                // Each selection becomes an entity of its own. A player who selected the same type
                // twice gets two tools with one use each, and GetUsableTool moves on to the second
                // when the first is spent.
                const ServerEntity tool = Context().CreateEntity();
                tool.AddTool(selected.ToolType, UsesPerTool);
                tool.AddPlayerOwned(player.UserId.ToString());
            }
        }
    }
};

/// Unlike a swap or a booster, a tool does not wait for interaction to be enabled.
template <GameplayMessageType Kind>
class CreateToolUseAttemptOnIncomingMessageSystem final : public MessageRule<Kind> {
public:
    using MessageRule<Kind>::MessageRule;

private:
    void ProcessIncomingMessage(const SharedModel<ToolUseDto>& request) override {
        // Messages in another using state are dropped here without a log entry or a reply.
        if (request->OnUsingState != ToolUsingState::Input) return;

        const std::string playerId = request->PlayerId.value_or("");
        if (!IsCurrentPlayer(this->Context(), playerId)) {
            this->Log().Error("Player {} tried to use tool {} but is not the current player", playerId,
                              request->ToolId);
            return;
        }
        // A closed turn stops only a ToolUseAttempt message; a use relayed by the server goes
        // through. The refusal is answered with ToolUsed right here, because without an attempt
        // there will be no result for SendToolUseResultSystem to report.
        if (Kind == GameplayMessageType::ToolUseAttempt && HasServerClosedTurn(this->Services())) {
            this->Log().Error("Player {} tried to use tool {} but the turn is over", playerId, request->ToolType);
            this->template Raise<GameplayMessageType::ToolUsed>(
                ToolUseDto{.PlayerId = playerId, .ToolType = request->ToolType, .PieceIndex = request->PieceIndex});
            return;
        }
        // The flag keeps the origin of the message, which the attempt would otherwise lose.
        // SendValidToolUseAttemptSystem depends on it.
        CreateToolUseAttempt(this->Context(), request->ToolType, request->PieceIndex, playerId)
            .isFromServer(Kind == GameplayMessageType::ToolUseAttemptReceivedFromServer);
    }
};

using CreateToolUseAttemptOnIncomingMessageFromVisualSystem =
    CreateToolUseAttemptOnIncomingMessageSystem<GameplayMessageType::ToolUseAttempt>;
using CreateToolUseAttemptOnIncomingMessageFromServerSystem =
    CreateToolUseAttemptOnIncomingMessageSystem<GameplayMessageType::ToolUseAttemptReceivedFromServer>;

class SendValidToolUseAttemptSystem final : public ReactiveRule {
public:
    explicit SendValidToolUseAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseAttempt())) {}

private:
    // An attempt that came from the server is left out, so that a relayed use is not sent out
    // again.
    bool Filter(ServerEntity attempt) override { return attempt.hasToolUseAttempt() && !attempt.isFromServer(); }

    void Execute(Entities attempts) override {
        const ServerEntity& attempt = attempts.front();
        // This goes out before ProcessToolUseAttemptSystem judges the attempt, so an attempt that
        // was sent can still end in a failed result.
        Raise<GameplayMessageType::ToolUseAttempt>(ToolUseDto{
            .PlayerId = attempt.playerOwned().PlayerId,
            .ToolType = attempt.toolUseAttempt().Type,
            .PieceIndex = attempt.toolUseAttempt().UsedPieceIndex,
            .OnUsingState = ToolUsingState::Input,
        });
    }
};

class ProcessToolUseAttemptSystem final : public ReactiveRule {
public:
    explicit ProcessToolUseAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseAttempt())) {}

private:
    void Execute(Entities attempts) override {
        for (const ServerEntity& attempt : attempts) {
            const auto [type, cell] = attempt.toolUseAttempt();
            const std::string playerId = attempt.playerOwned().PlayerId;
            const bool isSuccess = TrySpend(type, cell, playerId);

            // A failed use gets a result too. The rules that care about success filter for it
            // themselves, while the timer hold and the report also need the failures.
            const ServerEntity result = Context().CreateEntity();
            // The piece id is read now, before a later rule creates the hammer's match for that
            // piece.
            result.AddToolUseResult(type, cell, GetUsedPieceId(Context(), cell), isSuccess);
            result.AddPlayerOwned(playerId);
            result.isMarkedForDispose(true);
            Log().Info("Tool use result for player {} with tool {} is {}", playerId, type,
                       Platform::TruthText(isSuccess));
        }
    }

    // Every check comes before the use is taken, so a refused attempt costs the player nothing.
    bool TrySpend(ToolType type, PieceIndex cell, const std::string& playerId) const {
        if (!MayUseItemNow(Services(), playerId, "tool") || !CanUseTool(Context(), type, playerId)) {
            Log().Error("Player {} tried to use tool {} but it was not available", playerId, type);
            return false;
        }
        // The hammer is the tool whose cell is acted on by the rules here, so its cell is the one
        // that must lie on the board. Other tools pass with whatever cell they carry.
        if (type == ToolType::Hammer && !IsOnBoard(Context(), cell)) {
            Log().Error("Player {} aimed tool {} at {}, which is off the board", playerId, type, cell);
            return false;
        }
        // CanUseTool made the same lookup above, so a tool is found here. Its count drops from 1
        // to 0, after which IsUsableBy rejects it.
        const ServerEntity tool = GetUsableTool(Context(), type, playerId);
        tool.ReplaceTool(type, tool.tool().RemainingUse - 1);
        return true;
    }
};

class CreateMatchOnSuccessfulHammerUseSystem final : public ReactiveRule {
public:
    explicit CreateMatchOnSuccessfulHammerUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseResult())) {}

private:
    bool Filter(ServerEntity result) override { return IsSuccess(result) && IsUseOf(ToolType::Hammer, result); }

    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            Strike(result.toolUseResult().UsedIndex, result.playerOwned().PlayerId);
        }
    }

    void Strike(PieceIndex cell, const std::string& playerId) const {
        // TrySpend made sure that the cell is on the board, not that it holds a piece, so an empty
        // cell ends here without a match.
        const ServerEntity piece = Context().GetEntityWithPieceIndex(cell);
        if (!piece) {
            Log().Error("Can't find piece with index {} to destroy with hammer", cell);
            return;
        }
        const int pieceId = piece.pieceId().Value;
        // The board is not searched for equal neighbours. The match is put together from this one
        // piece, with its id, colour and cell.
        const MatchInfo match = Services().MatchChecker.GetDummyMatchInfo({pieceId}, piece.piece().Color, cell);
        // The creation info names the hammer, and GetMatchGroupBaseDelay relies on that to add the
        // hammer's delay to the group.
        CreateMatchEntity(Context(), ToolMatchCreationInfo{ToolType::Hammer, cell, pieceId}, {match}, playerId);
        Log().Info("Single match created for piece {} - on {} with hammer tool", pieceId, cell);
    }
};

class SetShuffleFlagOnShuffleToolUseSystem final : public ReactiveRule {
public:
    explicit SetShuffleFlagOnShuffleToolUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseResult())) {}

private:
    bool Filter(ServerEntity result) override { return IsSuccess(result) && IsUseOf(ToolType::Shuffle, result); }

    // The results themselves are not needed, since the request is a single value in the context:
    // two shuffles in one tick still leave one request. No piece moves here.
    void Execute(Entities) override {
        Context().ReplaceWaitingForShuffle(/*newIsAutoTriggered=*/false);
        Log().Info("Shuffle triggered by tool use.");
    }
};

/// Holds the turn timer even for a blow that failed. The match of one that landed holds it once more.
class AddDelayOnHammerUseSystem final : public ReactiveRule {
public:
    explicit AddDelayOnHammerUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseResult())) {}

private:
    bool Filter(ServerEntity result) override { return IsUseOf(ToolType::Hammer, result); }

    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            // For a blow that landed, GetMatchGroupDelay counts the hammer's delay as well. With a
            // hammer delay of 1 and a MatchDelay of 0.5, this rule passes 1, and the delay of a
            // match without effects comes to 0.5 + 1 = 1.5.
            AddDelayToRoundTimer(Context(), Services().Delays.GetDelayForTools(result.toolUseResult().Type));
        }
    }
};

class AddToolMoveToPlayerOnSuccessfulToolUseSystem final : public ReactiveRule {
public:
    explicit AddToolMoveToPlayerOnSuccessfulToolUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseResult())) {}

private:
    // The type does not matter here: any successful use is recorded as a move, and a failed one is
    // not.
    bool Filter(ServerEntity result) override { return IsSuccess(result); }

    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            const ToolUseResultComponent& use = result.toolUseResult();
            RecordMove(Context(), result.playerOwned().PlayerId, PlayerToolMove{use.Type, use.UsedIndex});
        }
    }
};

class SendToolUseResultSystem final : public ReactiveRule {
public:
    explicit SendToolUseResultSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ToolUseResult())) {}

private:
    // There is no filter, so failures are reported as well, told apart by IsSuccess.
    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            Raise<GameplayMessageType::ToolUsed>(ToolUseDto{
                .PlayerId = result.playerOwned().PlayerId,
                .ToolType = result.toolUseResult().Type,
                .PieceIndex = result.toolUseResult().UsedIndex,
                .IsSuccess = result.toolUseResult().IsSuccess,
            });
        }
    }
};

} // namespace

// Attempts must be created before they are sent and judged, and judged before the result rules
// run. If ProcessToolUseAttemptSystem came after those rules, they would find no result when their
// turn came in that pass. Sending stays ahead of judging, so the attempt is raised before the
// ToolUsed message that answers it.
ToolSystems::ToolSystems(const SimulationServices& services) {
    Add<AddToolsForPlayersSystem>(services);
    Add<CreateToolUseAttemptOnIncomingMessageFromVisualSystem>(services);
    Add<CreateToolUseAttemptOnIncomingMessageFromServerSystem>(services);
    Add<SendValidToolUseAttemptSystem>(services);
    Add<ProcessToolUseAttemptSystem>(services);
    Add<CreateMatchOnSuccessfulHammerUseSystem>(services);
    Add<SetShuffleFlagOnShuffleToolUseSystem>(services);
    Add<AddDelayOnHammerUseSystem>(services);
    Add<AddToolMoveToPlayerOnSuccessfulToolUseSystem>(services);
    Add<SendToolUseResultSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
