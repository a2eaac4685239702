/*
 * Turns a player's hub message into a request to the authority, after checking it against the
 * sender's id and, for tools and boosters, against what the sender has and the board.
 */
#include "shared/flow/relay/input_checks.h"

#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/context/server_context.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

template <GameplayMessageType Kind, class TInput>
std::optional<GameplayMessage> InNameOf(const std::string& senderId, TInput input) {
    // An absent id counts as the sender's. For sender A, an input with no id or with A goes
    // through as A's, and one with B is refused.
    if (input.PlayerId.value_or(senderId) != senderId) return std::nullopt;
    input.PlayerId = senderId;
    return GameplayMessage::Of<Kind>(std::move(input));
}

} // namespace

// The authority relays no swap that it refuses, but it relays tools and boosters before it tries them.
std::optional<GameplayMessage> ReadInput(ServerContext& context, const std::string& senderId,
                                         const HubMessage& message) {
    if (message.Tag == GameMessageTag::ToolUse) {
        const auto use = message.Read<ToolUseDto>();
        // GetTool also finds a tool that is already used, so passing here does not mean that the
        // use will succeed.
        if (!GetTool(context, senderId, use.ToolType) || !IsOnBoard(context, use.PieceIndex)) return std::nullopt;
        return InNameOf<GameplayMessageType::ToolUseAttempt>(senderId, use);
    }
    if (message.Tag == GameMessageTag::BoosterUse) {
        const auto use = message.Read<BoosterUseDto>();
        const bool isBrought = use.Type == context.GetEntityWithPlayer(senderId).booster().Type;
        if (!isBrought || !IsOnBoard(context, use.UsedIndex)) return std::nullopt;
        return InNameOf<GameplayMessageType::BoosterUseAttempt>(senderId, use);
    }
    // Any other tag is read as a swap, so callers must pass only Input, ToolUse or BoosterUse, as
    // MatchHost::Receive does.
    return InNameOf<GameplayMessageType::SwitchAttempted>(senderId, message.Read<SwitchAttemptModel>());
}

} // namespace ZQ::Tessaro::SharedSimulation
