/*
 * Takes each message that the rules give out and passes it on in a fixed order: to the screen as
 * an event, to the session's record, and then to the server or, in a single-player game, to a
 * local answer. A request for a snapshot leaves that path at once. The local answer either queues
 * a message back to the rules, so that the next turn can start, or ends the game. Two fields
 * remember the last finished turn and the end of the game, so that a repeated message gets no
 * second answer.
 */
#include "client/match/driver/rules_router.h"

#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/driver/driver_events.h"
#include "client/match/driver/local_game_end.h"
#include "client/match/session/i_game_session_service.h"
#include "client/match/tools/tool_events.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/user/i_user_data_service.h"
#include "shared/flow/relay/hub_translation.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/switch/switch_result_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "shared/state/turn/turn_finished_model.h"

namespace Game::Gameplay {

using Kind = GameplayMessageType;

// The queues are held by reference, so they must outlive the router.
RulesRouter::RulesRouter(Engine& engine, MatchQueues& queues, std::function<void()> reconnect)
    : EventLayer(engine), _queues(queues), _reconnect(std::move(reconnect)) {}

void RulesRouter::Route(const GameplayMessage& message) {
    if (message.Type() == Kind::SnapshotRequired) return _reconnect();

    TellScreen(message);
    Record(message);
    // One branch or the other runs, so a single-player message is not offered to the hub and an
    // online one gets no local answer.
    if (GetService<IGameDefinitionService>().IsSinglePlayerGame()) {
        AnswerAsServer(message);
    } else {
        TellServer(message);
    }
}

void RulesRouter::TellScreen(const GameplayMessage& message) {
    // A kind that is not listed raises no event, but Route still records it and passes it on where
    // that applies.
    switch (message.Type()) {
        case Kind::BoardInitialized:
            return Fire(EventNames::BoardInitialized, BoardInitializedEvent{*message.Data<Kind::BoardInitialized>()});
        case Kind::PlayerMoveCountChanged:
            return Fire(EventNames::TurnPlayerMoveCountChanged,
                        TurnPlayerMoveCountChangedEvent{*message.Data<Kind::PlayerMoveCountChanged>()});
        case Kind::PlayerScoreAdded:
            return Fire(EventNames::TurnPlayerScoreChanged,
                        TurnPlayerScoreChangedEvent{*message.Data<Kind::PlayerScoreAdded>()});
        case Kind::CurrentPlayerChanged:
            return Fire(EventNames::TurnCurrentPlayerChanged,
                        TurnCurrentPlayerChangedEvent{*message.Data<Kind::CurrentPlayerChanged>()});
        case Kind::TurnTimerChanged:
            return Fire(EventNames::TurnTimerChanged, TurnTimerChangedEvent{message.Data<Kind::TurnTimerChanged>()});
        case Kind::TurnDelayChanged:
            return Fire(EventNames::TurnDelayChanged, TurnDelayChangedEvent{message.Data<Kind::TurnDelayChanged>()});
        case Kind::RoundTimeoutStarted:
            return AnnounceTechnicalWin("Technical win started", EventNames::TechnicalWinInitiated);
        case Kind::RoundTimeoutFinished:
            return AnnounceTechnicalWin("Technical win stopped", EventNames::TechnicalWinFinished);
        case Kind::ToolUsed: return AnnounceTool(*message.Data<Kind::ToolUsed>());
        default: return;
    }
}

void RulesRouter::AnnounceTool(const ToolUseDto& use) {
    // A failed use raises no event, and Record leaves it out as well.
    if (!use.IsSuccess) return;

    const std::optional<Guid> userId = GetService<Network::IUserDataService>().UserId();
    // The player's id is text here, so the user's id is turned into text to compare them. With no
    // user, or no player id in the message, the use counts as somebody else's.
    Fire(EventNames::ToolUsed, ToolUsedEvent{use.ToolType, userId && use.PlayerId == userId->ToString()});
}

void RulesRouter::AnnounceTechnicalWin(std::string_view line, std::string_view eventName) {
    LogInfo(line);
    Fire(eventName);
}

// Swaps and boosters are recorded even when they fail.
void RulesRouter::Record(const GameplayMessage& message) {
    // The session must have begun a match by now, since its recording methods throw without a
    // record.
    auto& session = GetService<IGameSessionService>();
    if (message.Type() == Kind::SwitchFinished) {
        const SwitchResultModel& swap = *message.Data<Kind::SwitchFinished>();
        session.RecordPlayerMove(swap.PlayerId, swap.SourceIndex, swap.DestinationIndex);
    } else if (message.Type() == Kind::ToolUsed) {
        const ToolUseDto& use = *message.Data<Kind::ToolUsed>();
        // A use without a player id is recorded under an empty one, so the move itself is not
        // lost.
        if (use.IsSuccess) session.RecordToolUse(use.PlayerId.value_or(""), use.ToolType, use.PieceIndex);
    } else if (message.Type() == Kind::BoosterUsed) {
        const BoosterUseDto& use = *message.Data<Kind::BoosterUsed>();
        session.RecordBoosterUse(use.PlayerId.value_or(""), use.Type);
    }
}

void RulesRouter::TellServer(const GameplayMessage& message) {
    // The translation may yield nothing, and then nothing is sent.
    if (const std::optional<HubMessage> forHub = FollowerToHub(message))
        GetService<Network::ISocketService>().SendGameMessage(forHub->Tag, {.Message = forHub->Payload});
}

void RulesRouter::AnswerAsServer(const GameplayMessage& message) {
    if (message.Type() == Kind::TurnFinished) StartNextTurn(message.Data<Kind::TurnFinished>()->FinishedTurn);
    if (message.Type() == Kind::GameFinished) EndGame(*message.Data<Kind::GameFinished>());
}

// A turn can end twice, by its last move and by its timer. A second answer would skip the next player's turn.
// A surrender may already wait in the rules' queue, and a game with a result has no next turn.
void RulesRouter::StartNextTurn(int finishedTurn) {
    // The exchange stores the new turn and returns the old one, so one line both tests and
    // remembers. For the turns 4, 4, 5 the second 4 stops here, and 5 goes on. Before the first
    // turn the field is empty and equals no number, so that turn gets its answer.
    if (std::exchange(_lastFinishedTurn, finishedTurn) == finishedTurn) return;
    if (GetService<IGameSessionService>().GameFinishedDto()) return;

    // The answer is only queued, so the rules act on it when they next read their queue, not
    // inside this call.
    _queues.GameplayIncoming.QueueMessage(GameplayMessage::Of<Kind::SetPlayersReadyForTurnStartOnSinglePlayer>());
}

void RulesRouter::EndGame(const GameResultModel& result) {
    // A result can arrive again, and a second pass would fire the end and report the game once
    // more. The flag is set before the call and is not lowered again, so one router ends one game.
    if (!std::exchange(_hasEnded, true)) EndGameLocally(*this, result);
}

} // namespace Game::Gameplay
