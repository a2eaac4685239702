/*
 * Watches for new matches that take in the middle piece and answers with a further match over the
 * cross through the middle. The new match is labelled as made by a mechanic, and the filter skips
 * that kind, so the rule does not react to its own output.
 */
#include "shared/board/bullseye/bullseye_systems.h"

#include <algorithm>

#include "platform/core/lists.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/board/matches/match_entity.h"
#include "shared/board/patterns/piece_queries.h"
#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// One component can carry several matches; it is enough that one of them lists the piece.
bool Holds(const MatchComponent& found, int pieceId) {
    return std::ranges::any_of(found.Matches,
                               [&](const MatchInfo& match) { return Platform::Contains(match.PieceIds, pieceId); });
}

/// Only a match sets it off: an effect that sweeps over the middle does not, and a combination comes too late.
class CheckMatchesForBullseyeSystem final : public ReactiveRule {
public:
    explicit CheckMatchesForBullseyeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Match())) {}

private:
    bool Filter(ServerEntity entity) override {
        const std::optional<int> middleId = GetBoardMiddlePieceId(Context());
        // An empty middle cell yields no id, and then nothing is set off.
        return middleId && entity.hasMatch() && TypeOf(entity.match().CreationInfo) != MatchCreationType::Mechanic &&
               Holds(entity.match(), *middleId);
    }

    void Execute(Entities entities) override {
        const PieceIndex middle = GetBoardMiddlePieceIndex(Context());
        PieceList struck = GetPiecesOnCross(Context(), middle);
        // The triggering match already accounts for its own pieces, so they are left out. On a
        // full 7 by 7 board the cross has 13 pieces; a row of three through the middle leaves 10.
        std::erase_if(
            struck, [&](const ServerEntity& piece) { return Holds(entities.front().match(), piece.pieceId().Value); });

        const MechanicMatchCreationInfo creationInfo{
            .MechanicType = MechanicType::Bullseye,
            .OriginPieceIndices = GetPieceIndices(struck),
            .OriginPieceIds = GetPieceIds(struck),
        };
        // The struck pieces can have mixed colours, so Orange says nothing about them.
        const MatchInfo match =
            Services().MatchChecker.GetDummyMatchInfo(GetPieceIds(struck), PieceColor::Orange, middle);
        CreateMatchEntity(Context(), creationInfo, {match}, GetCurrentPlayerId(Context()));
        Log().Info("Middle piece destroyed. {} pieces gonna be destroyed.", struck.size());
    }
};

} // namespace

BullseyeSystems::BullseyeSystems(const SimulationServices& services) {
    Add<CheckMatchesForBullseyeSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
