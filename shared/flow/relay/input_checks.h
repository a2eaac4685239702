#pragma once

#include <optional>

#include "shared/flow/relay/hub_message.h"
#include "shared/state/messages/gameplay_message.h"

namespace ZQ::Tessaro::SharedSimulation {

class ServerContext;

/// A player's swap, tool use or booster use as a request to the authority, in the sender's name. None when it names
/// another player, a cell off the board, or something that the sender did not bring. Throws `JsonError`.
std::optional<GameplayMessage> ReadInput(ServerContext& context, const std::string& senderId,
                                         const HubMessage& message);

} // namespace ZQ::Tessaro::SharedSimulation
