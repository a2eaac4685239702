#pragma once

#include <optional>
#include <string>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Who asks for a swap.
enum class SwitchSender {
    LocalPlayer,
    /// Relays the rival's swap.
    Server,
    /// Makes its attempt itself, which is then checked like the local player's request.
    Bot,
};

/// Why a swap may not be played now, in the words of the log; none when it may.
std::optional<std::string> GetSwitchRefusal(const ServerContext& context, const SwitchAttemptModel& request,
                                            SwitchSender sender);

} // namespace ZQ::Tessaro::SharedSimulation
