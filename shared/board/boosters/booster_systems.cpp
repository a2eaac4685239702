/*
 * Equips players with a booster at initialization, then turns each use request into an attempt, a
 * verdict and its consequences. A message rule creates an attempt entity, one reactive rule passes
 * local attempts on, and another judges the attempt and creates a result entity. The remaining
 * rules react to that result: a success empties the bar and is recorded as a move, while success
 * and refusal alike are reported. The rules never call each other; they meet only through
 * components in the shared context, so the order in which the constructor adds them is part of the
 * logic.
 */
#include "shared/board/boosters/booster_systems.h"

#include <stdexcept>

#include "platform/core/truth_text.h"
#include "shared/board/boosters/booster_effect_systems.h"
#include "shared/board/boosters/booster_extensions.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/board/interaction/item_use.h"
#include "shared/board/simulation/mark_for_dispose_system.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/boosters/booster_bar_change_model.h"
#include "shared/state/boosters/booster_colors.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/player/players_data.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// What the bar holds when a player is equipped. A booster with an activating amount of 10
// therefore stays locked until the bar has gained 10.
constexpr int StartingBoosterAmount = 0;

// Gives each player a collecting colour, a booster and a bar. The player entities must exist
// before this rule runs, since they are looked up by user id.
class InitializeBoostersForPlayersSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        for (const PlayerModel& player : Services().Players.Players) {
            // A player without a selection stops the initialization with an exception. Players
            // earlier in the list have been equipped by then.
            if (!player.SelectedBoosterModel) {
                throw std::invalid_argument(fmt::format("Player {} has selected no booster.", player.UserId));
            }
            Equip(Context().GetEntityWithPlayer(player.UserId.ToString()), *player.SelectedBoosterModel);
        }
    }

private:
    void Equip(const ServerEntity& player, const PlayerBoosterModel& booster) const {
        // The colour to collect follows from who starts, so the starting-player flag has to be set
        // before this rule runs.
        const PieceColor color = player.isStartingPlayer() ? StarterPlayerBoosterColor : NonStarterPlayerBoosterColor;
        player.AddBoosterCollectionColor(color);
        player.AddBooster(booster.BoosterType, booster.ActivatingChargeAmount);
        player.AddBoosterBar(StartingBoosterAmount);
        Log().Info("Player {} will collect {} and use {} as booster. Starting booster amount: {}",
                   player.player().PlayerId, color, booster.BoosterType, StartingBoosterAmount);
    }
};

// One body for two sources of requests. Kind is known at compile time and decides two things:
// whether the check for a closed turn applies, and whether the new attempt is flagged as coming
// from the server.
template <GameplayMessageType Kind>
class CreateBoosterUseAttemptOnMessageSystem final : public MessageRule<Kind> {
public:
    using MessageRule<Kind>::MessageRule;

private:
    void ProcessIncomingMessage(const SharedModel<BoosterUseDto>& request) override {
        // Requests in a state other than Input are dropped here without a log line or an answer.
        if (request->UsingState != BoosterUsingState::Input) return;

        // A missing id becomes an empty string and then has to pass the same current-player check
        // as a real one.
        const std::string playerId = request->PlayerId.value_or("");
        const BoosterType type = request->Type;
        if (this->Context().isDisableInteraction()) {
            this->Log().Error("Interaction is disabled, ignoring booster use attempt for {} by {}", type, playerId);
        } else if (!IsCurrentPlayer(this->Context(), playerId)) {
            this->Log().Error("Player {} is not the current player, ignoring booster use attempt for {}", playerId,
                              type);
        } else if (Kind == GameplayMessageType::BoosterUseAttempt && HasServerClosedTurn(this->Services())) {
            // Only a local attempt can end here; one received from the server skips the turn
            // check. This refusal is answered with BoosterUsed, while the two above are only
            // logged. No attempt entity is made, so the reactive rules below do not run for it.
            this->Log().Error("Player {} tried to use booster {} but the turn is over", playerId, type);
            this->template Raise<GameplayMessageType::BoosterUsed>(
                BoosterUseDto{.Type = type, .PlayerId = playerId, .UsedIndex = request->UsedIndex});
        } else {
            // The flag is set right after creation, before SendValidBoosterUseAttemptSystem
            // filters on it. Set any later, an attempt from the server could be passed on as if it
            // were local.
            CreateBoosterUseAttempt(this->Context(), type, request->UsedIndex, playerId)
                .isFromServer(Kind == GameplayMessageType::BoosterUseAttemptReceivedFromServer);
            this->Log().Info("Booster use attempt received from client: {}", type);
        }
    }
};

using CreateBoosterUseAttemptOnMessageFromVisualSystem =
    CreateBoosterUseAttemptOnMessageSystem<GameplayMessageType::BoosterUseAttempt>;
using CreateBoosterUseAttemptOnMessageFromServerSystem =
    CreateBoosterUseAttemptOnMessageSystem<GameplayMessageType::BoosterUseAttemptReceivedFromServer>;

// Passes a local attempt on as a message. The attempt has got through the checks of the message
// rule but is not judged yet, because ProcessBoosterUseAttemptSystem is added after this rule. The
// filter holds back attempts that came from the server, so they are not raised a second time.
class SendValidBoosterUseAttemptSystem final : public ReactiveRule {
public:
    explicit SendValidBoosterUseAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseAttempt())) {}

private:
    bool Filter(ServerEntity attempt) override { return attempt.hasBoosterUseAttempt() && !attempt.isFromServer(); }

    void Execute(Entities attempts) override {
        const ServerEntity& attempt = attempts.front();
        Raise<GameplayMessageType::BoosterUseAttempt>(BoosterUseDto{
            .Type = attempt.boosterUseAttempt().Type,
            .PlayerId = attempt.playerOwned().PlayerId,
            .UsedIndex = attempt.boosterUseAttempt().UsedIndex,
            .UsingState = BoosterUsingState::Input,
        });
    }
};

// Judges an attempt once and writes the verdict to a new entity, for a refusal too. Later rules
// react to that result and need not repeat the checks.
class ProcessBoosterUseAttemptSystem final : public ReactiveRule {
public:
    explicit ProcessBoosterUseAttemptSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseAttempt())) {}

private:
    void Execute(Entities attempts) override {
        const auto [type, cell] = attempts.front().boosterUseAttempt();
        const std::string playerId = attempts.front().playerOwned().PlayerId;
        // Evaluation stops at the first check that fails. A wrong type or cell is thus logged
        // before the charge is looked at, and a lack of charge or moves shows only as a false
        // result in the log line below.
        const bool isSuccess = MayUseItemNow(Services(), playerId, "booster") && IsWellFormed(type, cell, playerId) &&
                               CanPlayerWithIdUseBooster(Context(), playerId);

        const ServerEntity result = Context().CreateEntity();
        // The result keeps the id of the used piece next to the cell. It is looked up here, before
        // the booster effects, which are added last, get their turn on the board.
        result.AddBoosterUseResult(type, cell, GetUsedPieceId(Context(), cell), isSuccess);
        result.AddPlayerOwned(playerId);
        Log().Info("Player {} booster {} use result: {}", playerId, type, Platform::TruthText(isSuccess));
    }

    /// Only Salvo is aimed; the cell of any other booster may be anything.
    bool IsWellFormed(BoosterType type, PieceIndex cell, const std::string& playerId) const {
        // The type in the request must match the booster the player was equipped with; a request
        // cannot choose another one.
        if (type != Context().GetEntityWithPlayer(playerId).booster().Type) {
            Log().Error("Player {} tried to use booster {}, which is not theirs", playerId, type);
            return false;
        }
        // On a 7 by 7 board, Salvo at (6, 6) passes and at (7, 0) is refused, since cells count
        // from 0.
        if (type == BoosterType::Salvo && !IsOnBoard(Context(), cell)) {
            Log().Error("Player {} aimed booster {} at {}, which is off the board", playerId, type, cell);
            return false;
        }
        return true;
    }
};

// Spends the charge of a use that went through. A refused use leaves the bar as it was.
class EmptyBoosterBarOnSuccessfulBoosterUseSystem final : public ReactiveRule {
public:
    explicit EmptyBoosterBarOnSuccessfulBoosterUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseResult())) {}

private:
    bool Filter(ServerEntity result) override { return IsSuccessfulBoosterUse(result); }

    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            const std::string& playerId = result.playerOwned().PlayerId;
            // The bar drops to 0 whatever it held, so surplus is lost: with 12 in the bar and an
            // activating amount of 10, no 2 remain. Replacing the component also makes
            // SendBoosterBarChangeSystem report the new value.
            Context().GetEntityWithPlayer(playerId).ReplaceBoosterBar(0);
            Log().Trace("Emptied booster bar for player {}", playerId);
        }
    }
};

// Reports the bar whenever the component is set, which covers the first value at equipping as well
// as later replacements. No filter is needed, as the message carries the value as it stands when
// the rule runs.
class SendBoosterBarChangeSystem final : public ReactiveRule {
public:
    explicit SendBoosterBarChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterBar())) {}

private:
    void Execute(Entities players) override {
        for (const ServerEntity& player : players) {
            Raise<GameplayMessageType::BoosterBarChanged>(
                BoosterBarChangeModel{player.boosterBar().CurrentValue, player.player().PlayerId});
        }
    }
};

// Records a successful use as a PlayerBoosterMove with its type and cell. Refused uses leave no
// move behind.
class AddBoosterMoveToPlayerOnSuccessfulBoosterUseSystem final : public ReactiveRule {
public:
    explicit AddBoosterMoveToPlayerOnSuccessfulBoosterUseSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseResult())) {}

private:
    bool Filter(ServerEntity result) override { return IsSuccessfulBoosterUse(result); }

    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            const BoosterUseResultComponent& use = result.boosterUseResult();
            RecordMove(Context(), result.playerOwned().PlayerId, PlayerBoosterMove{use.Type, use.UsedIndex});
        }
    }
};

// Has no success filter, unlike the two rules above that react to the same result, so a refused
// attempt is answered as well, with IsSuccess false.
class SendBoosterUseResultSystem final : public ReactiveRule {
public:
    explicit SendBoosterUseResultSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseResult())) {}

private:
    void Execute(Entities results) override {
        for (const ServerEntity& result : results) {
            Raise<GameplayMessageType::BoosterUsed>(BoosterUseDto{
                .Type = result.boosterUseResult().Type,
                .PlayerId = result.playerOwned().PlayerId,
                .UsedIndex = result.boosterUseResult().UsedIndex,
                .IsSuccess = result.boosterUseResult().IsSuccess,
            });
        }
    }
};

} // namespace

// The order follows the steps of a use: attempt, verdict, consequences. A reactive rule placed
// ahead of the rule that feeds it would see the change only at its next run. The bar report
// follows the emptying for that reason, and the effects come after the result has been recorded
// and reported.
BoosterSystems::BoosterSystems(const SimulationServices& services) {
    Add<MarkForDisposeSystem>(services, ServerMatcher::BoosterUseResult());
    Add<InitializeBoostersForPlayersSystem>(services);
    Add<CreateBoosterUseAttemptOnMessageFromVisualSystem>(services);
    Add<CreateBoosterUseAttemptOnMessageFromServerSystem>(services);
    Add<SendValidBoosterUseAttemptSystem>(services);
    Add<ProcessBoosterUseAttemptSystem>(services);
    Add<EmptyBoosterBarOnSuccessfulBoosterUseSystem>(services);
    Add<SendBoosterBarChangeSystem>(services);
    Add<AddBoosterMoveToPlayerOnSuccessfulBoosterUseSystem>(services);
    Add<SendBoosterUseResultSystem>(services);
    Add<BoosterEffectSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
