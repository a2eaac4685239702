/*
 * Turns what arrives from the hub into messages for the rules and the board, or into events. The
 * constructor subscribes the handlers; where an event has a payload, it is unpacked before
 * anything is queued, stored or fired, so a bad one changes nothing in the match. Turns, switches
 * and completed inputs go to the rules, and snapshots to both the rules and the board. The game's
 * end also leaves its result in the session, where the surrender handler looks before it acts.
 */
#include "client/match/driver/hub_router.h"

#include "client/app/names/event_names.h"
#include "client/match/driver/local_game_end.h"
#include "client/match/session/i_game_session_service.h"
#include "client/match/tools/tool_events.h"
#include "client/net/socket/socket_events.h"
#include "client/net/user/i_user_data_service.h"
#include "shared/flow/relay/hub_translation.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"

namespace Game::Gameplay {
namespace {

using namespace Network;
using Kind = GameplayMessageType;

// Used for both entering and leaving the input state; IsUser is false because it is the rival who
// acts.
constexpr ToolChangedInputStateEvent RivalsHammer{.ToolType = ToolType::Hammer, .IsUser = false};

/// Throws for a payload that is absent or no T. The hub then logs the message and drops it.
template <class T>
T PayloadIn(const SocketBaseEvent& event) {
    return event.GetInnerMessage<T>().value();
}

} // namespace

HubRouter::HubRouter(Engine& engine, MatchQueues& queues, std::function<void()> startGame)
    : EventLayer(engine), _queues(queues) {
    Subscribe(EventNames::InputReceivedFromServer, [this](const InputReceivedFromServerEvent& event) {
        TellRules<Kind::SwitchAttemptReceivedFromServer>(PayloadIn<SwitchAttemptModel>(event));
    });
    Subscribe(EventNames::SocketToolUseReceived, &HubRouter::OnToolUse);
    Subscribe(EventNames::SocketBoosterUseReceived, &HubRouter::OnBoosterUse);
    // The event's own data is not needed. The callback is the driver's StartGame, which queues the
    // start for the rules and the board.
    Subscribe(EventNames::SocketGameStart, [startGame = std::move(startGame)] { startGame(); });
    Subscribe(EventNames::SocketGameEnd, &HubRouter::OnGameEnd);
    Subscribe(EventNames::SocketSnapshotReceived, [this](const SocketSnapshotReceivedEvent& event) {
        LogInfo("----> Snapshot received from server.");
        TellRulesAndBoard<Kind::SnapshotReceived>(PayloadIn<SnapshotDto>(event));
    });
    Subscribe(EventNames::SocketTimeSnapshotReceived, [this](const SocketTimeSnapshotReceivedEvent& event) {
        TellRulesAndBoard<Kind::TimeSnapshotReceived>(PayloadIn<TimeSnapshotModel>(event));
    });
    // Unlike the others, this event comes from a button on this client and not from the hub.
    Subscribe(EventNames::SingleSurrender, &HubRouter::OnSingleSurrender);
    Subscribe(EventNames::SocketTurnFinished, &HubRouter::OnTurnFinished);
    Subscribe(EventNames::SocketTurnStarted, &HubRouter::OnTurnStarted);
    Subscribe(EventNames::SocketTurnChange, &HubRouter::OnTurnChange);
}

void HubRouter::OnToolUse(const SocketToolUseReceivedEvent& event) {
    LogInfo(
        fmt::format("*** GameController :Ord: {}  tag : {} ***", event.SocketMessage.Order, event.SocketMessage.Tag));

    const auto use = PayloadIn<ToolUseDto>(event);
    // Only Input reaches the rules. Active and Cancel are fired as events about the input state,
    // so a rival who takes up a tool and puts it away again sends the rules nothing. Other states
    // are ignored.
    switch (use.OnUsingState) {
        case ToolUsingState::Active: return Fire(EventNames::ToolEnteredInputState, RivalsHammer);
        case ToolUsingState::Input: return TellRules<Kind::ToolUseAttemptReceivedFromServer>(use);
        case ToolUsingState::Cancel: return Fire(EventNames::ToolExitedInputState, RivalsHammer);
        default: return;
    }
}

void HubRouter::OnBoosterUse(const SocketBoosterUseReceivedEvent& event) {
    const auto use = PayloadIn<BoosterUseDto>(event);
    // The same split as for tools: the payload goes on to the rules only with Input, while the
    // events for Active and Cancel carry no data.
    switch (use.UsingState) {
        case BoosterUsingState::Active: return Fire(EventNames::RivalPlayerBoosterUsed);
        case BoosterUsingState::Input: return TellRules<Kind::BoosterUseAttemptReceivedFromServer>(use);
        case BoosterUsingState::Cancel: return Fire(EventNames::RivalPlayerBoosterCanceled);
        default: return;
    }
}

void HubRouter::OnGameEnd(const SocketGameEndEvent& event) {
    const auto finished = PayloadIn<GameFinishedDto>(event);
    // Stored before the rules are told, so the result is already there when they act on the end,
    // and a surrender pressed from now on is ignored.
    GetService<IGameSessionService>().SetGameFinishedDto(finished);
    _queues.GameplayIncoming.QueueMessage(GameEndToFollower(finished));
}

// The button can still be pressed while the game's end plays, and must not undo a win.
void HubRouter::OnSingleSurrender() {
    if (GetService<IGameSessionService>().GameFinishedDto()) return;

    // Throws without a signed-in user, before anything is stored or queued.
    const Guid userId = GetService<IUserDataService>().UserId().value();
    StoreSurrender(*this, userId);
    TellRules<Kind::PlayerSurrender>(userId);
}

void HubRouter::OnTurnFinished(const SocketTurnFinishedReceivedEvent& event) {
    const auto finished = PayloadIn<TurnFinishedModel>(event);
    LogInfo(fmt::format("Turn {} finished received from server.", finished.FinishedTurn));
    TellRules<Kind::TurnFinishedReceivedFromServer>(finished);
}

void HubRouter::OnTurnStarted() {
    LogInfo("Turn started received from server.");
    TellRules<Kind::TurnStarted>();
}

void HubRouter::OnTurnChange(const SocketTurnChangeReceivedEvent& event) {
    const auto change = PayloadIn<TurnChangeModel>(event);
    // The player id is optional. Without one the log shows an empty text, and the change still
    // goes to the rules.
    LogInfo(fmt::format("Turn changed to {} received from server.", change.CurrentPlayerId.value_or("")));
    TellRules<Kind::TurnChangedReceivedFromServer>(change);
}

} // namespace Game::Gameplay
