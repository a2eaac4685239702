/*
 * Carries the hammer from its button to a request to the rules. A press on the button sets
 * WaitingForToolInput in the game context, and a finger on a piece turns that into a
 * ToolUseAttempt entity, from which the request is made. The wait ends with a second press, a
 * change of turn or a chosen piece. The screen follows through the entered and exited events.
 */
#include "client/match/tools/hammer_systems.h"

#include "client/match/simulation/visual_system.h"
#include "client/match/tools/tool_events.h"
#include "client/match/tools/tool_requests.h"
#include "client/match/touches/touched_piece.h"

namespace Game::Gameplay {
namespace {

constexpr ToolChangedInputStateEvent MyHammer{.ToolType = ToolType::Hammer, .IsUser = true};

/// A second press puts the hammer away.
class ListenForHammerToolClickSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Subscribe(EventNames::ToolButtonClicked, &ListenForHammerToolClickSystem::ToolButtonClicked);
    }

    void ToolButtonClicked(const ToolButtonClickedEvent& click) {
        if (click.ToolType != ToolType::Hammer || !IsMyTurn(Context())) return;

        // Replace in the other branch covers both a first press and a wait that belongs to another
        // tool.
        if (Context().hasWaitingForToolInput() && Context().waitingForToolInput().ToolType == ToolType::Hammer) {
            Context().RemoveWaitingForToolInput();
            Fire(EventNames::ToolExitedInputState, MyHammer);
        } else {
            Context().ReplaceWaitingForToolInput(ToolType::Hammer);
            Fire(EventNames::ToolEnteredInputState, MyHammer);
        }
    }
};

// Reacts to the rules' turn, which passes when the message arrives, and not to the later moment
// when the board shows it.
class CancelWaitingForToolInputOnTurnChangeSystem final : public ReactiveSystem {
public:
    explicit CancelWaitingForToolInputOnTurnChangeSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentTurn())) {}

private:
    // Asks the context and not the player who got the turn: without a wait there is nothing to
    // remove and no exit to announce.
    bool Filter(GameEntity) override { return Context().hasWaitingForToolInput(); }

    void Execute(Entities) override {
        Context().RemoveWaitingForToolInput();
        Fire(EventNames::ToolExitedInputState, MyHammer);
    }
};

/// The screen is darkened while the player aims, so a finger over it counts too.
class AddToolUseAttemptOnFingerDownPieceSystem final : public InputReactiveSystem {
public:
    explicit AddToolUseAttemptOnFingerDownPieceSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerDown())) {}

private:
    bool Filter(InputEntity touch) override {
        return touch.hasFingerDown() && Context().hasWaitingForToolInput() && IsMyTurn(Context());
    }

    void Execute(Entities touches) override {
        // One aim gives one attempt, so when several fingers come down in the same step only the
        // first is looked at.
        const GameEntity piece = GetTouchedPiece(GetEngine(), Context(), *touches.front().fingerDown().finger);
        // A press beside the pieces leaves the hammer in hand, and the player can aim again.
        if (!piece) return;

        const GameEntity attempt = Context().CreateEntity();
        attempt.AddToolUseAttempt(Context().waitingForToolInput().ToolType, piece.pieceIndex().Value);
        attempt.isMarkedForDispose(true);
        // The wait is marked only after its tool has been copied into the attempt. No exit event
        // is fired here; if the rules refuse, PutRefusedHammerAwaySystem fires it.
        Context().waitingForToolInputEntity().isMarkedForDispose(true);
    }
};

class SendHammerUseAttemptSystem final : public ReactiveSystem {
public:
    explicit SendHammerUseAttemptSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::ToolUseAttempt())) {}

private:
    bool Filter(GameEntity entity) override {
        // The component is checked before its type is read, and the turn once more, since it may
        // have passed after the finger came down.
        return entity.hasToolUseAttempt() && entity.toolUseAttempt().Type == ToolType::Hammer && IsMyTurn(Context());
    }

    void Execute(Entities attempts) override {
        for (const GameEntity& attempt : attempts) {
            const PieceIndex target = attempt.toolUseAttempt().UsedPieceIndex;
            Raise<GameplayMessageType::ToolUseAttempt>(MakeToolRequest(Context(), ToolType::Hammer, target));
        }
    }
};

/// No blow follows a refusal, and so nothing else would tell the screen that the aiming is over.
class PutRefusedHammerAwaySystem final : public BaseIncomingMessageReactiveSystem<GameplayMessageType::ToolUsed> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<ToolUseDto>& answer) override {
        // The player may have pressed the button again before the answer came. That new wait must
        // not be ended on the screen by the refusal of the old attempt.
        const bool isAimingAgain = Context().hasWaitingForToolInput();
        if (IsRefusalOfMyRequest(Context(), ToolType::Hammer, *answer) && !isAimingAgain) {
            Fire(EventNames::ToolExitedInputState, MyHammer);
        }
    }
};

} // namespace

HammerSystems::HammerSystems(const VisualServices& services) {
    Add<ListenForHammerToolClickSystem>(services);
    Add<CancelWaitingForToolInputOnTurnChangeSystem>(services);
    // Stands before the sender, so that a new attempt can be sent before its mark for disposal
    // takes effect.
    Add<AddToolUseAttemptOnFingerDownPieceSystem>(services);
    Add<SendHammerUseAttemptSystem>(services);
    Add<PutRefusedHammerAwaySystem>(services);
}

} // namespace Game::Gameplay
