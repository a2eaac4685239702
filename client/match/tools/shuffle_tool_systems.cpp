/*
 * Sends a shuffle request on a button press and holds the board locked until the outcome is known.
 * A completed shuffle opens the board, while a refusal opens it only if the request was what
 * locked it. That knowledge is one bool in ShuffleToolSystems, which three of the systems share by
 * reference: the click sets it, a finished turn clears it and a refusal reads it.
 */
#include "client/match/tools/shuffle_tool_systems.h"

#include "client/match/simulation/visual_system.h"
#include "client/match/tools/tool_events.h"
#include "client/match/tools/tool_requests.h"

namespace Game::Gameplay {
namespace {

// Changes the flag in the context and tells the screen in one go, so that the two agree.
void SetProcessing(GameContext& context, const IEventLayer& events, bool isProcessing) {
    context.isToolProcessStatus(isProcessing);
    events.Fire(EventNames::ToolProcessStatusChanged, ToolProcessStatusChangedEvent{isProcessing});
}

class SendShuffleRequestOnShuffleToolClickSystem final : public InitializeSystem {
public:
    SendShuffleRequestOnShuffleToolClickSystem(const VisualServices& services, bool& isLockedByRequest)
        : InitializeSystem(services), _isLockedByRequest(isLockedByRequest) {}

private:
    void Initialize() override {
        Subscribe(EventNames::ToolButtonClicked, &SendShuffleRequestOnShuffleToolClickSystem::ToolButtonClicked);
    }

    void ToolButtonClicked(const ToolButtonClickedEvent& click) {
        if (click.ToolType != ToolType::Shuffle || !IsMyTurn(Context())) return;

        // Must be read before the next line sets the lock. On an open board it becomes true, and a
        // refusal opens the board again; on a board that was locked already it becomes false, and
        // a refusal leaves that lock alone.
        _isLockedByRequest = !Context().isInteractionLock();
        Context().isInteractionLock(true);
        SetProcessing(Context(), *this, true);
        // Goes out last, so that an answer finds the lock and the status already set, however soon
        // it comes.
        Raise<GameplayMessageType::ToolUseAttempt>(MakeToolRequest(Context(), ToolType::Shuffle));
        LogInfo("Interaction lock enabled by shuffle");
    }

    bool& _isLockedByRequest;
};

/// A shuffle that the rules made by themselves ends the same way.
class ListenForBoardShuffleForEnableInteractionSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Subscribe(EventNames::ShuffleCompleted,
                  &ListenForBoardShuffleForEnableInteractionSystem::ShuffleCompletedEventListener);
    }

    void ShuffleCompletedEventListener() {
        // In the rival's turn the lock is not this system's to open.
        if (!IsMyTurn(Context())) return;

        Context().isInteractionLock(false);
        SetProcessing(Context(), *this, false);
        LogInfo("Interaction lock disabled on shuffle end");
    }
};

// DisableInteractionOnTurnFinishedSystem locks the board on the same message. From then on the
// lock belongs to the change of turn, and a refusal that arrives late must not lift it.
class LeaveLockToFinishedTurnSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::TurnFinished> {
public:
    LeaveLockToFinishedTurnSystem(const VisualServices& services, bool& isLockedByRequest)
        : VisualSystem(services), _isLockedByRequest(isLockedByRequest) {}

private:
    void ProcessIncomingMessage(const Payload&) override { _isLockedByRequest = false; }

    bool& _isLockedByRequest;
};

/// No shuffle follows a refusal, and so nothing else would open the board again in this turn.
class UndoRefusedShuffleSystem final : public BaseIncomingMessageReactiveSystem<GameplayMessageType::ToolUsed> {
public:
    UndoRefusedShuffleSystem(const VisualServices& services, const bool& isLockedByRequest)
        : VisualSystem(services), _isLockedByRequest(isLockedByRequest) {}

private:
    void ProcessIncomingMessage(const SharedModel<ToolUseDto>& answer) override {
        if (!IsRefusalOfMyRequest(Context(), ToolType::Shuffle, *answer)) return;

        if (_isLockedByRequest) Context().isInteractionLock(false);
        // The processing status ends with the refusal even where the lock stays.
        SetProcessing(Context(), *this, false);
    }

    const bool& _isLockedByRequest;
};

} // namespace

ShuffleToolSystems::ShuffleToolSystems(const VisualServices& services) {
    Add<SendShuffleRequestOnShuffleToolClickSystem>(services, _isLockedByRequest);
    Add<ListenForBoardShuffleForEnableInteractionSystem>(services);
    Add<LeaveLockToFinishedTurnSystem>(services, _isLockedByRequest);
    Add<UndoRefusedShuffleSystem>(services, _isLockedByRequest);
}

} // namespace Game::Gameplay
