/*
 * Carries the local player's booster from a press to a message. A press reaches three button
 * systems through BoosterButtonClicked: one disarms the booster, one arms it and one uses an
 * instant booster at once. While isWaitingForBoosterInput is set, a touch on a piece picks the
 * cell, and a change of turn disarms the booster. Both ways of using it end in an entity with a
 * BoosterUseAttempt, which the last system turns into a message.
 */
#include "client/board_view/boosters/booster_input_systems.h"

#include "client/board_view/boosters/booster_events.h"
#include "client/match/simulation/visual_system.h"
#include "client/match/touches/touched_piece.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "shared/state/boosters/booster_use_dto.h"

namespace Game::Gameplay {
namespace {

// The local player must already have a booster. The button systems check this before they get
// here, and the others act only once a booster has been armed or used.
BoosterType MyBooster(GameContext& context) {
    return context.myPlayerEntity().booster().BoosterType;
}

void CreateBoosterUseAttempt(GameContext& context, PieceIndex cell) {
    const GameEntity attempt = context.CreateEntity();
    attempt.AddBoosterUseAttempt(MyBooster(context), cell);
    // The attempt is marked from the start, because it only has to live until
    // SendBoosterUseAttemptSystem has reacted to it.
    attempt.isMarkedForDispose(true);
}

void ExitInputState(GameContext& context, IEventLayer& events) {
    // Cleared before the event, so that listeners find the booster already disarmed.
    context.isWaitingForBoosterInput(false);
    events.Fire(EventNames::BoosterExitedInputState, BoosterChangedInputStateEvent{MyBooster(context)});
}

class CancelWaitingForBoosterInputOnTurnChangeSystem final : public ReactiveSystem {
public:
    explicit CancelWaitingForBoosterInputOnTurnChangeSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentTurn())) {}

private:
    // The turn of either player disarms the booster, so it is never carried over from one turn
    // into the next.
    bool Filter(GameEntity player) override { return player.isCurrentTurn() && Context().isWaitingForBoosterInput(); }
    void Execute(Entities) override { ExitInputState(Context(), *this); }
};

/// The base of a system that answers the booster's button. Their conditions exclude each other.
class BoosterButtonSystem : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

protected:
    bool IsInstant() const {
        // The player's entity holds only the type and the charge that is needed. How the booster
        // is executed has to come from its definition.
        const BoosterModel booster = GetService<IBoosterDefinitionService>().GetBoosterByType(MyBooster(Context()));
        return booster.ExecuteType == ExecuteType::Instant;
    }

    /// Logs a bar that is not full.
    bool CheckCharge() const {
        const GameEntity player = Context().myPlayerEntity();
        // A player without a bar counts as not charged. If 10 charges are needed, 9 fail and 10 or
        // more pass.
        if (player.hasBoosterBar() && player.boosterBar().CurrentValue >= player.booster().ActivatingChargeAmount)
            return true;

        LogInfo("Player doesn't have enough booster bar to use booster");
        return false;
    }

private:
    virtual void BoosterButtonClicked(bool isClickedForActivate) = 0;

    // Final, so that a derived system supplies only its answer to the press and cannot lose the
    // test for a booster.
    void Initialize() final {
        Subscribe(EventNames::BoosterButtonClicked, [this](const BoosterButtonClickedEvent& click) {
            if (Context().myPlayerEntity().hasBooster()) BoosterButtonClicked(click.IsClickedForActivate);
        });
    }
};

class ExitInputStateOnBoosterButtonClickSystem final : public BoosterButtonSystem {
public:
    using BoosterButtonSystem::BoosterButtonSystem;

private:
    void BoosterButtonClicked(bool isClickedForActivate) override {
        if (!isClickedForActivate && Context().isWaitingForBoosterInput()) ExitInputState(Context(), *this);
    }
};

class EnterInputStateOnBoosterButtonClickSystem final : public BoosterButtonSystem {
public:
    using BoosterButtonSystem::BoosterButtonSystem;

private:
    void BoosterButtonClicked(bool isClickedForActivate) override {
        // CheckCharge comes last because it logs. Placed earlier, it would also complain about
        // presses that are not meant to arm anything.
        if (!isClickedForActivate || Context().isWaitingForBoosterInput() || IsInstant() || !CheckCharge()) return;

        Context().isWaitingForBoosterInput(true);
        Fire(EventNames::BoosterEnteredInputState, BoosterChangedInputStateEvent{MyBooster(Context())});
    }
};

class CreateBoosterUseAttemptOnBoosterButtonClickSystem final : public BoosterButtonSystem {
public:
    using BoosterButtonSystem::BoosterButtonSystem;

private:
    void BoosterButtonClicked(bool) override {
        // An instant booster is not aimed, so a default index fills the place of the cell. The
        // direction of the press does not matter, since such a booster is never armed.
        if (!Context().isWaitingForBoosterInput() && IsInstant() && CheckCharge())
            CreateBoosterUseAttempt(Context(), PieceIndex{});
    }
};

/// A touch that misses every piece leaves the booster armed.
class CreateBoosterUseAttemptOnFingerDownPieceSystem final : public InputReactiveSystem {
public:
    explicit CreateBoosterUseAttemptOnFingerDownPieceSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerDown())) {}

private:
    bool Filter(InputEntity touch) override {
        // The booster stays armed when the touch is made outside the local player's turn.
        return touch.hasFingerDown() && Context().isWaitingForBoosterInput() && IsMyTurn(Context());
    }

    void Execute(Entities touches) override {
        // Only the first of several touches counts, because one armed booster gives one attempt.
        const GameEntity piece = GetTouchedPiece(GetEngine(), Context(), *touches.front().fingerDown().finger);
        if (!piece) return;

        CreateBoosterUseAttempt(Context(), piece.pieceIndex().Value);
        // Without this the next touch would make a second attempt with the same booster.
        Context().isWaitingForBoosterInput(false);
    }
};

class SendBoosterUseAttemptSystem final : public ReactiveSystem {
public:
    explicit SendBoosterUseAttemptSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::BoosterUseAttempt())) {}

private:
    // An attempt made outside the local player's turn is dropped here and not kept for later.
    bool Filter(GameEntity attempt) override { return attempt.hasBoosterUseAttempt() && IsMyTurn(Context()); }

    void Execute(Entities attempts) override {
        for (const GameEntity& attempt : attempts) {
            Raise<GameplayMessageType::BoosterUseAttempt>(BoosterUseDto{
                .Type = attempt.boosterUseAttempt().BoosterType,
                .PlayerId = MyPlayerId(Context()),
                .UsedIndex = attempt.boosterUseAttempt().UsedIndex,
                .UsingState = BoosterUsingState::Input,
            });
        }
    }
};

} // namespace

// The sender stands after both systems that create attempts.
BoosterInputSystems::BoosterInputSystems(const VisualServices& services) {
    Add<CancelWaitingForBoosterInputOnTurnChangeSystem>(services);
    Add<ExitInputStateOnBoosterButtonClickSystem>(services);
    Add<EnterInputStateOnBoosterButtonClickSystem>(services);
    Add<CreateBoosterUseAttemptOnBoosterButtonClickSystem>(services);
    Add<CreateBoosterUseAttemptOnFingerDownPieceSystem>(services);
    Add<SendBoosterUseAttemptSystem>(services);
}

} // namespace Game::Gameplay
