/*
 * Puts the matches and their owner on one new entity, so that rules reacting to Match can also
 * read the player there.
 */
#include "shared/board/matches/match_entity.h"

namespace ZQ::Tessaro::SharedSimulation {

void CreateMatchEntity(ServerContext& context, MatchCreationInfo creationInfo, std::vector<MatchInfo> matches,
                       std::string playerId) {
    const ServerEntity entity = context.CreateEntity();
    entity.AddMatch(std::move(creationInfo), std::move(matches));
    entity.AddPlayerOwned(std::move(playerId));
}

} // namespace ZQ::Tessaro::SharedSimulation
