/*
 * Translates between the simulation's messages and those of the hub, in both directions and
 * without any state. Attempts leave under one kind and arrive under another: a SwitchAttempted
 * goes out as Input and comes in as SwitchAttemptReceivedFromServer, which AttemptToHub does not
 * pass on, so a received attempt is not sent back. Messages with no counterpart give an empty
 * result.
 */
#include "shared/flow/relay/hub_translation.h"

#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"

namespace ZQ::Tessaro::SharedSimulation {

using Kind = GameplayMessageType;
using Tag = GameMessageTag;

// A surrender is told by its loser, a technical win by its winner. With players A and B and winner
// B, a surrender becomes PlayerSurrender for A. A surrender without a list of players, or a
// technical win without a winner, falls through to the plain finish at the end, which carries no
// data.
GameplayMessage GameEndToFollower(const GameFinishedDto& end) {
    if (end.GameResultType == GameResultType::Surrender && end.Players) {
        for (const PlayerModel& player : *end.Players) {
            if (player.UserId != end.WinnerUserId) return GameplayMessage::Of<Kind::PlayerSurrender>(player.UserId);
        }
    }
    if (end.GameResultType == GameResultType::TechnicalWin && end.WinnerUserId) {
        return GameplayMessage::Of<Kind::TechnicalWinReceivedFromServer>(*end.WinnerUserId);
    }
    return GameplayMessage::Of<Kind::GameFinishedReceivedFromServer>();
}

std::optional<HubMessage> AttemptToHub(const GameplayMessage& message) {
    switch (message.Type()) {
        // Each case asks for the data of the very kind it has matched, so the result can be
        // dereferenced.
        case Kind::SwitchAttempted: return HubMessage{Tag::Input, *message.Data<Kind::SwitchAttempted>()};
        case Kind::ToolUseAttempt: return HubMessage{Tag::ToolUse, *message.Data<Kind::ToolUseAttempt>()};
        case Kind::BoosterUseAttempt: return HubMessage{Tag::BoosterUse, *message.Data<Kind::BoosterUseAttempt>()};
        default: return std::nullopt;
    }
}

std::optional<HubMessage> FollowerToHub(const GameplayMessage& message) {
    switch (message.Type()) {
        // These two carry no payload: the tag says it all.
        case Kind::ReadyForTurnStart: return HubMessage{Tag::TurnPlayerReady};
        case Kind::SnapshotRequired: return HubMessage{Tag::SnapshotRequest};
        default: return AttemptToHub(message);
    }
}

std::optional<GameplayMessage> HubToFollower(const HubMessage& message) {
    switch (message.Tag) {
        case Tag::GameStart: return GameplayMessage::Of<Kind::StartGame>();
        case Tag::TurnChange:
            return GameplayMessage::Of<Kind::TurnChangedReceivedFromServer>(message.Read<TurnChangeModel>());
        case Tag::TurnStarted: return GameplayMessage::Of<Kind::TurnStarted>();
        case Tag::Input:
            return GameplayMessage::Of<Kind::SwitchAttemptReceivedFromServer>(message.Read<SwitchAttemptModel>());
        case Tag::ToolUse:
            return GameplayMessage::Of<Kind::ToolUseAttemptReceivedFromServer>(message.Read<ToolUseDto>());
        case Tag::BoosterUse:
            return GameplayMessage::Of<Kind::BoosterUseAttemptReceivedFromServer>(message.Read<BoosterUseDto>());
        case Tag::TimeSnapshotResponse:
            return GameplayMessage::Of<Kind::TimeSnapshotReceived>(message.Read<TimeSnapshotModel>());
        case Tag::SnapshotResponse: return GameplayMessage::Of<Kind::SnapshotReceived>(message.Read<SnapshotDto>());
        case Tag::TurnFinished:
            return GameplayMessage::Of<Kind::TurnFinishedReceivedFromServer>(message.Read<TurnFinishedModel>());
        case Tag::GameEnd: return GameEndToFollower(message.Read<GameFinishedDto>());
        // Chat lands here, for one: SendChatMessage is not turned into a message for the
        // simulation.
        default: return std::nullopt;
    }
}

} // namespace ZQ::Tessaro::SharedSimulation
