/*
 * Runs the move hints of a tutorial game as a loop. Turn, move count, booster and tool changes
 * raise a PotentialMoveRequest; a move comes back as PotentialMoveFound, and ShowHint slides the
 * finger along it after a delay. The gesture systems share _isHintHeld: touching a piece hides the
 * finger and sets the flag, a swap attempt clears it, and a gesture that ends with it still set
 * resumes the finger. Separately, a game that finishes normally completes the tutorial step that
 * is due.
 */
#include "client/tutorial/match/tutorial_systems.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/matches/potential_move_event.h"
#include "client/match/simulation/visual_system.h"
#include "client/match/turns/turn_events.h"
#include "client/tutorial/finger/slide_finger_event.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "shared/state/game/game_result_model.h"
#include "shared/state/switch/switch_result_model.h"
#include "shared/state/turn/move_count_changed_model.h"

namespace Game::Gameplay {
namespace {

namespace Steps = Tutorial::Steps;
using Tutorial::IGameTutorialService;

/// From a piece to the place of the hand that touches it, in the board's units.
constexpr Vector2 HandOffset{1, -0.5f};
// The first hint of a turn waits 6 seconds and the ones after it 4, until the turn changes.
constexpr float FirstHintDelay = 6;
constexpr float LaterHintDelay = 4;

class RequestPotentialPlayerMoveOnTurnChangeTutorialSystem final : public ReactiveSystem {
public:
    explicit RequestPotentialPlayerMoveOnTurnChangeTutorialSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentTurn())) {}

private:
    // Active only while FinishFirstGame is due; once the game has finished, a late turn change
    // asks for nothing.
    bool Filter(GameEntity player) override {
        return player.isMyPlayer() && !Context().hasGameFinish() &&
               GetService<IGameTutorialService>().AreRequirementsMet(Steps::FinishFirstGame);
    }

    // The nullopt leaves the colour of the move open.
    void Execute(Entities) override { Raise<GameplayMessageType::PotentialMoveRequest>(std::nullopt); }
};

class RequestPotentialPlayerMoveOnMoveCountChangedOnTutorialSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayerMoveCountChanged> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<MoveCountChangedModel>& moves) override {
        if (moves->PlayerId != MyPlayerId(Context())) return;
        // Comes before the count check, so that the finger also goes when the last move is spent
        // and 0 remain, though no new request follows.
        Fire(EventNames::HideTutorialFinger);
        if (moves->RemainingMoveCount < 1) return;

        const bool wantsBlue = GetService<IGameTutorialService>().AreRequirementsMet(Steps::BlueMoveHint);
        // A blue move is asked for only while BlueMoveHint is due; ShowHint completes that step
        // when it shows a hint, and later requests leave the colour open.
        Raise<GameplayMessageType::PotentialMoveRequest>(wantsBlue ? std::optional(PieceColor::Blue) : std::nullopt);
    }
};

/// A hint that began as the player takes a piece would show a move while they are making their own.
class HoldHintOnSwitchStartTutorialSystem final : public ReactiveSystem {
public:
    HoldHintOnSwitchStartTutorialSystem(const VisualServices& services, bool& isHintHeld)
        : ReactiveSystem(services, Added(GameMatcher::SwitchStart())), _isHintHeld(isHintHeld) {}

private:
    bool Filter(GameEntity gesture) override { return gesture.hasSwitchStart() && IsMyTurn(Context()); }

    void Execute(Entities) override {
        // Remembers that a gesture hid the finger, so that the end of the gesture can bring it
        // back.
        _isHintHeld = true;
        Fire(EventNames::HideTutorialFinger);
    }

    bool& _isHintHeld;
};

/// A swap that stands uses a move, and the change of the move count brings the next hint.
class LeaveHintToSwapTutorialSystem final : public ReactiveSystem {
public:
    LeaveHintToSwapTutorialSystem(const VisualServices& services, bool& isHintHeld)
        : ReactiveSystem(services, Added(GameMatcher::SwitchAttempt())), _isHintHeld(isHintHeld) {}

private:
    // With the flag down, the removal of SwitchStart after a swap does not resume the old hint.
    void Execute(Entities) override { _isHintHeld = false; }

    bool& _isHintHeld;
};

/// The finger was lifted, or left the board, without a swap: the hint that it held back waits anew.
class ResumeHintOnGestureWithoutSwapTutorialSystem final : public ReactiveSystem {
public:
    ResumeHintOnGestureWithoutSwapTutorialSystem(const VisualServices& services, bool& isHintHeld)
        : ReactiveSystem(services, Removed(GameMatcher::SwitchStart())), _isHintHeld(isHintHeld) {}

private:
    // The removal of SwitchStart alone does not tell whether a swap was attempted; the flag does.
    bool Filter(GameEntity) override { return _isHintHeld; }

    void Execute(Entities) override {
        // Cleared so that a held hint is resumed only once.
        _isHintHeld = false;
        Fire(EventNames::ResumeTutorialFingerSlide);
    }

    bool& _isHintHeld;
};

/// A refused swap uses no move, so no new hint would follow it.
class ResumeHintOnRefusedSwapTutorialSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::SwitchFinished> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<SwitchResultModel>& swap) override {
        // The swap attempt has already cleared the flag, so this system goes by the result and the
        // player instead; a refused swap of the rival is ignored.
        if (!swap->IsSuccess && swap->PlayerId == MyPlayerId(Context())) Fire(EventNames::ResumeTutorialFingerSlide);
    }
};

/// A booster or a tool changes the board, and with it the move to hint at.
template <GameplayMessageType Kind>
class RenewHintSystem final : public BaseIncomingMessageReactiveSystem<Kind> {
public:
    explicit RenewHintSystem(const VisualServices& services) : BaseIncomingMessageReactiveSystem<Kind>(services) {}

private:
    void ProcessIncomingMessage(const PayloadOf<Kind>&) override {
        // The base class depends on Kind, so its members need this->, and the explicit template
        // argument of Raise needs the template keyword.
        this->Fire(EventNames::HideTutorialFinger);
        this->template Raise<GameplayMessageType::PotentialMoveRequest>(std::nullopt);
    }
};

using RequestPotentialPlayerMoveOnBoosterUsedOnTutorialSystem = RenewHintSystem<GameplayMessageType::BoosterUsed>;
using RequestPotentialPlayerMoveOnToolUsedOnTutorialSystem = RenewHintSystem<GameplayMessageType::ToolUsed>;

class HideFingerOnTurnChangeOnTutorialSystem final : public ReactiveSystem {
public:
    explicit HideFingerOnTurnChangeOnTutorialSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentTurn())) {}

private:
    // The counterpart of the request at the start of the player's turn: it acts when CurrentTurn
    // goes to someone else.
    bool Filter(GameEntity player) override { return !player.isMyPlayer(); }
    void Execute(Entities) override { Fire(EventNames::HideTutorialFinger); }
};

class ShowPlayerPotentialMoveForTutorialSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Subscribe(EventNames::PotentialMoveFound,
                  [this](const PotentialMoveEvent& found) { ShowHint(found.PotentialMoveModel); });
        Subscribe(EventNames::ChangeTurn, [this](const Payload& event) {
            // A ChangeTurn event without a TurnChangedEvent payload leaves the flag alone.
            if (event.Find<TurnChangedEvent>()) _isFirstShowCompletedFlag = false;
        });
    }

    void ShowHint(const PotentialMoveModel& move) {
        // The answer to a request may come after the turn has passed; it is then dropped, and the
        // next hint starts with the long delay.
        if (!IsMyTurn(Context())) {
            _isFirstShowCompletedFlag = false;
            return;
        }

        Fire(EventNames::SlideTutorialFinger,
             Tutorial::SlideFingerEvent{
                 .Position = HandOver(move.SourceIndex),
                 .DestinationPosition = HandOver(move.DestinationIndex),
                 .Rotation = Tutorial::TutorialVariables::Instance(GetEngine()).GenericFingerRotation,
                 .Delay = _isFirstShowCompletedFlag ? LaterHintDelay : FirstHintDelay});
        _isFirstShowCompletedFlag = true;
        Context().ReplacePotentialMove(move.SourceIndex, move.DestinationIndex);

        auto& tutorial = GetService<IGameTutorialService>();
        if (tutorial.AreRequirementsMet(Steps::BlueMoveHint)) tutorial.CompleteStep(Steps::BlueMoveHint);
    }

    Vector2 HandOver(PieceIndex cell) const {
        // A piece whose position is (3, 2) puts the hand at (4, 1.5).
        return PositionHelper::GetPositionForPieceIndex(GetEngine(), cell) + HandOffset;
    }

    bool _isFirstShowCompletedFlag = false;
};

class ListenForGameEndToCompleteSecondStageTutorialSystem final : public ReactiveSystem {
public:
    explicit ListenForGameEndToCompleteSecondStageTutorialSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::GameFinish())) {}

private:
    bool Filter(GameEntity entity) override {
        // Other result types leave the step open, so such a game does not count as finished for
        // the tutorial.
        return entity.hasGameFinish() && entity.gameFinish().GameResult->ResultType == GameResultType::Normal;
    }

    void Execute(Entities) override {
        auto& tutorial = GetService<IGameTutorialService>();
        // The else keeps one finish from completing both steps, should the first completion make
        // the second due.
        if (tutorial.AreRequirementsMet(Steps::FinishFirstGame))
            tutorial.CompleteStep(Steps::FinishFirstGame);
        else if (tutorial.AreRequirementsMet(Steps::FinishBoosterGame))
            tutorial.CompleteStep(Steps::FinishBoosterGame);
    }
};

} // namespace

TutorialSystems::TutorialSystems(const VisualServices& services) {
    Add<RequestPotentialPlayerMoveOnTurnChangeTutorialSystem>(services);
    Add<RequestPotentialPlayerMoveOnMoveCountChangedOnTutorialSystem>(services);
    Add<RequestPotentialPlayerMoveOnBoosterUsedOnTutorialSystem>(services);
    Add<RequestPotentialPlayerMoveOnToolUsedOnTutorialSystem>(services);
    Add<HideFingerOnTurnChangeOnTutorialSystem>(services);
    // Added ahead of the resuming system, so that a swap attempt clears the flag before the end of
    // the same gesture is examined. The three systems that take _isHintHeld keep a reference to
    // it, so the member must stay in place while they run.
    Add<LeaveHintToSwapTutorialSystem>(services, _isHintHeld);
    Add<HoldHintOnSwitchStartTutorialSystem>(services, _isHintHeld);
    Add<ResumeHintOnGestureWithoutSwapTutorialSystem>(services, _isHintHeld);
    Add<ResumeHintOnRefusedSwapTutorialSystem>(services);
    Add<ShowPlayerPotentialMoveForTutorialSystem>(services);
    Add<ListenForGameEndToCompleteSecondStageTutorialSystem>(services);
}

} // namespace Game::Gameplay
