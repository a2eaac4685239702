#pragma once

#include <string>
#include <vector>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Makes matches that count for a player. MatchSystems destroys their pieces when it next runs.
void CreateMatchEntity(ServerContext& context, MatchCreationInfo creationInfo, std::vector<MatchInfo> matches,
                       std::string playerId);

} // namespace ZQ::Tessaro::SharedSimulation
