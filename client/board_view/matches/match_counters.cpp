/*
 * Adds matches and destroyed special pieces to running totals kept on one counter entity of the
 * game context. CountMatches is given whole groups and picks out what the local player did, while
 * CountDestroyedSpecialPiece takes a bare type and checks no player. Created and destroyed pieces
 * have separate totals.
 */
#include "client/board_view/matches/match_counters.h"

#include "shared/state/match/match_group_model.h"

namespace Game::Gameplay {
namespace {

void CountCreatedSpecialPiece(const GameEntity& counters, SpecialPieceType type) {
    ++counters.totalSpecialPieceCreated().Count;
    switch (type) {
        case SpecialPieceType::Propeller: ++counters.totalPropellerCreated().Count; break;
        case SpecialPieceType::HorizontalRocket: ++counters.totalHorizontalRocketCreated().Count; break;
        case SpecialPieceType::VerticalRocket: ++counters.totalVerticalRocketCreated().Count; break;
        case SpecialPieceType::Bomb: ++counters.totalBombCreated().Count; break;
        case SpecialPieceType::Lightning: ++counters.totalLightningCreated().Count; break;
        case SpecialPieceType::None: break;
    }
}

} // namespace

void CountMatches(GameContext& context, const MatchGroupModel& group) {
    const GameEntity counters = context.countContainerEntity();
    // The cause belongs to the group, so it is read once and holds for each of its matches.
    const MatchCreationType cause = TypeOf(group.CreationInfo);
    for (const MatchModel& match : group.Matches) {
        // The player is stored per match, not per group, so the check is made inside the loop.
        if (!context.GetEntityWithPlayer(match.PlayerId).isMyPlayer()) continue;

        if (cause == MatchCreationType::Booster) ++counters.totalBoosterUse().Count;
        // Past this line the match came from a swipe, so one that a tool or a booster made adds
        // nothing to the basic or created totals.
        if (cause != MatchCreationType::Swipe) continue;

        ++counters.totalBasicMatch().Count;
        if (match.CreatedSpecialPiece) CountCreatedSpecialPiece(counters, match.CreatedSpecialPiece->Type);
    }
}

void CountDestroyedSpecialPiece(GameContext& context, SpecialPieceType type) {
    const GameEntity counters = context.countContainerEntity();
    switch (type) {
        case SpecialPieceType::Propeller: ++counters.totalPropellerDestroyed().Count; break;
        case SpecialPieceType::HorizontalRocket:
        // Both rocket directions share one total here, though they are counted apart when created.
        case SpecialPieceType::VerticalRocket: ++counters.totalRocketDestroyed().Count; break;
        case SpecialPieceType::Bomb: ++counters.totalBombDestroyed().Count; break;
        case SpecialPieceType::Lightning: ++counters.totalLightningDestroyed().Count; break;
        case SpecialPieceType::None: break;
    }
}

} // namespace Game::Gameplay
