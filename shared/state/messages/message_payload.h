/*
 * Ties each message kind, at compile time, to the C++ type that its message carries. The primary
 * template answers with no payload, the specialisations override that kind by kind, and the alias
 * at the end reads the answer back. `IncomingMessageSystem` takes its handler's parameter type
 * from that alias, so changing an entry changes the function that the handlers of that kind must
 * override.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/guid.h"
#include "platform/ecs/shared_model.h"
#include "shared/state/boosters/booster_affect_model.h"
#include "shared/state/messages/gameplay_message_type.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/switch/potential_move_model.h"

namespace ZQ::Tessaro::Shared {
// Declared but not defined, because the table below only names these types. Code that reads a
// field of such a payload needs the model's own header.
struct BoardStateModel;
struct BoosterBarChangeModel;
struct BoosterUseDto;
struct ChatMessageModel;
struct PlayerModel;
struct SnapshotDto;
struct SnapshotModel;
struct SnapshotResponseModel;
struct TimeSnapshotModel;
struct ToolUseDto;
} // namespace ZQ::Tessaro::Shared

namespace ZQ::Tessaro::SharedSimulation {

struct GameResultModel;
struct GravityModel;
struct InitialBoardModel;
struct MatchGroupModel;
struct MoveCountChangedModel;
struct PlayerReadyForTurnModel;
struct PlayerScoreModel;
struct PlayersData;
struct ShuffleResultModel;
struct SpecialGiftModel;
struct SwitchAttemptModel;
struct SwitchResultModel;
struct TurnChangeModel;
struct TurnFinishedModel;
struct TurnSyncModel;

using Platform::Ecs::SharedModel;

// Carries no data. `MessageProcessor` is specialised on it, so a handler of such a kind overrides
// a function without parameters.
struct NoPayload {};

/// What a kind of message carries: nothing, unless it is listed below.
template <GameplayMessageType>
struct PayloadEntry : std::type_identity<NoPayload> {};

// Each use is a full specialisation, so listing a kind twice does not compile, and an entry must
// come before the first use of its kind. A type with a comma outside parentheses, such as a
// two-argument template, would be split into two macro arguments.
#define PAYLOAD(Kind, Type) \
    template <>             \
    struct PayloadEntry<GameplayMessageType::Kind> : std::type_identity<Type> {}

PAYLOAD(BoardInitialized, SharedModel<InitialBoardModel>);
PAYLOAD(GravityApplied, SharedModel<GravityModel>);
PAYLOAD(MatchAdded, SharedModel<MatchGroupModel>);
PAYLOAD(BoardShuffled, SharedModel<ShuffleResultModel>);
// The optional keeps this kind within `MayBeEmpty`, so a request can be made without a colour.
PAYLOAD(PotentialMoveRequest, std::optional<PieceColor>);
PAYLOAD(PotentialMoveFound, std::optional<PotentialMoveModel>);

PAYLOAD(BotSwitch, SharedModel<SwitchAttemptModel>);
PAYLOAD(BotEmoteUsed, SharedModel<ChatMessageModel>);

// Shares its payload type with `BotSwitch` and the kind below, so the kind, not the type, tells
// these messages apart.
PAYLOAD(SwitchAttempted, SharedModel<SwitchAttemptModel>);
PAYLOAD(SwitchAttemptReceivedFromServer, SharedModel<SwitchAttemptModel>);
PAYLOAD(SwitchFinished, SharedModel<SwitchResultModel>);

PAYLOAD(PlayersCreated, SharedModel<PlayersData>);
PAYLOAD(PlayerMoveCountChanged, SharedModel<MoveCountChangedModel>);
PAYLOAD(PlayerScoreAdded, SharedModel<PlayerScoreModel>);
PAYLOAD(PlayerSurrender, Platform::Guid);                // Who gives up.
PAYLOAD(TechnicalWinReceivedFromServer, Platform::Guid); // The winner.
PAYLOAD(PlayerTechnicallyLose, Platform::Guid);          // The loser.
PAYLOAD(PlayerSuspended, Platform::Guid);
PAYLOAD(PlayerSuspendRemoved, Platform::Guid);

PAYLOAD(CurrentPlayerChanged, SharedModel<TurnChangeModel>);
PAYLOAD(CurrentRoundChanged, int);
PAYLOAD(TurnTimerChanged, float);              // Seconds left.
PAYLOAD(PlayerTurnChangedByTime, std::string); // The player's id.
PAYLOAD(TurnDelayChanged, float);              // Seconds for which the timer is held.
PAYLOAD(TurnFinished, SharedModel<TurnFinishedModel>);
PAYLOAD(TurnFinishedReceivedFromServer, SharedModel<TurnFinishedModel>);
PAYLOAD(ReadyForTurnStartReceivedFromClient, SharedModel<PlayerReadyForTurnModel>);
PAYLOAD(TurnChangedReceivedFromServer, SharedModel<TurnChangeModel>);

PAYLOAD(GameFinished, SharedModel<GameResultModel>);

PAYLOAD(ToolUseAttempt, SharedModel<ToolUseDto>);
PAYLOAD(ToolUseAttemptReceivedFromServer, SharedModel<ToolUseDto>);
PAYLOAD(ToolUsed, SharedModel<ToolUseDto>);

PAYLOAD(BoosterUseAttempt, SharedModel<BoosterUseDto>);
PAYLOAD(BoosterUseAttemptReceivedFromServer, SharedModel<BoosterUseDto>);
PAYLOAD(BoosterBarChanged, SharedModel<BoosterBarChangeModel>);
PAYLOAD(BoosterUsed, SharedModel<BoosterUseDto>);
PAYLOAD(BoosterAffect, SharedModel<BoosterAffectModel>);

PAYLOAD(SnapshotRequest, std::optional<Platform::Guid>); // Who asks.
PAYLOAD(SnapshotReceived, SharedModel<SnapshotDto>);
PAYLOAD(TimeSnapshotReceived, SharedModel<TimeSnapshotModel>);
PAYLOAD(SendSnapshot, SharedModel<SnapshotResponseModel>);
PAYLOAD(SendTimeSnapshot, SharedModel<TimeSnapshotModel>);

PAYLOAD(TimeSynced, float); // Seconds left.
PAYLOAD(TurnSynced, SharedModel<TurnSyncModel>);
PAYLOAD(PlayersSynced, SharedModel<std::vector<PlayerModel>>);
PAYLOAD(BoardSynced, SharedModel<BoardStateModel>);
PAYLOAD(ManualSynced, SharedModel<SnapshotModel>);

PAYLOAD(SpecialGiftsAdded, SharedModel<std::vector<SpecialGiftModel>>);

#undef PAYLOAD

// A kind left out of the table still compiles here and yields `NoPayload`, so a forgotten entry
// shows up only where a payload is expected.
template <GameplayMessageType Kind>
using PayloadOf = typename PayloadEntry<Kind>::type;

/// A kind whose message can be made without a payload.
template <GameplayMessageType Kind>
concept MayBeEmpty = std::is_same_v<PayloadOf<Kind>, NoPayload> || requires(PayloadOf<Kind> payload) {
    // Checked only for being valid, never called: an optional passes whether or not it holds a
    // value, while the `int` of `CurrentRoundChanged` does not.
    payload.has_value();
};

} // namespace ZQ::Tessaro::SharedSimulation
