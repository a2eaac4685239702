/*
 * Runs the matching part of a tick as a fixed sequence of rules. A new PieceIndex leads to a
 * search, the search to a Match entity, and later rules react to that entity by granting an extra
 * move and marking pieces for disposal. A lost PieceIndex in turn asks for gravity. The rules hand
 * their results on through components in the context, so the order in the MatchSystems constructor
 * decides what each one sees of the others' work within the tick.
 */
#include "shared/board/matches/match_systems.h"

#include <algorithm>

#include "platform/core/lists.h"
#include "shared/board/bullseye/bullseye_systems.h"
#include "shared/board/combos/combo_systems.h"
#include "shared/board/hints/hint_systems.h"
#include "shared/board/matches/match_chain_systems.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/board/matches/match_entity.h"
#include "shared/board/matches/match_group_systems.h"
#include "shared/board/simulation/mark_for_dispose_system.h"
#include "shared/board/special_pieces/special_piece_systems.h"
#include "shared/board/switching/switch_attempt_systems.h"
#include "shared/board/switching/switch_result_systems.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/game/game_definition_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Looks for matches through every piece that was placed or moved, in that order.
class CheckForMatchAfterPieceIndexChangeSystem final : public ReactiveRule {
public:
    explicit CheckForMatchAfterPieceIndexChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::PieceIndex())) {}

private:
    // A piece collected for gaining an index may have lost it again before the rule runs, so the
    // component is asked for once more. Pieces synced with the server start no search.
    bool Filter(ServerEntity piece) override { return piece.hasPieceIndex() && !piece.isSyncedWithServer(); }

    void Execute(Entities pieces) override {
        const auto matches = Services().MatchChecker.GetMatchesFromMovedIndices(Context(), GetPieceIndices(pieces));
        // Besides sparing an empty Match entity, this protects GetCreationInfo, which calls
        // front() on the list.
        if (matches.empty()) return;

        for (const MatchInfo& match : matches) {
            Log().Trace("Found match {} on : {} --- type: {}", match.Id, fmt::join(match.PieceIds, ","), match.Type);
        }
        // The list is passed as a copy. Arguments are evaluated in no specified order, so a move
        // could empty it before GetCreationInfo has read it.
        CreateMatchEntity(Context(), GetCreationInfo(matches), matches, GetCurrentPlayerId(Context()));
    }

    // A booster records only the first match's origin. Otherwise every match is listed, with cells
    // and piece ids in the same order: a swap that completes two separate matches gives two
    // entries in each list.
    MatchCreationInfo GetCreationInfo(const std::vector<MatchInfo>& matches) const {
        if (Context().hasBoosterInProgress()) {
            return BoosterMatchCreationInfo{
                .BoosterType = Context().boosterInProgress().BoosterType,
                .OriginPieceIndex = matches.front().OriginIndex,
                .OriginPieceId = matches.front().OriginPieceId,
            };
        }
        return SimpleMatchCreationInfo{
            .OriginPieceIndices = Platform::Transformed(matches, &MatchInfo::OriginIndex),
            .OriginPieceIds = Platform::Transformed(matches, &MatchInfo::OriginPieceId),
        };
    }
};

/// The first match of a chain that leaves a special piece earns its owner an extra move.
class FlagPlayerAndMatchForExtraMoveOnSpecialPieceMatchSystem final : public ReactiveRule {
public:
    explicit FlagPlayerAndMatchForExtraMoveOnSpecialPieceMatchSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Match())) {}

private:
    // The owner is required because Execute looks the player up by it. An extra move already
    // earned blocks another for as long as that component exists.
    bool Filter(ServerEntity entity) override {
        return entity.hasMatch() && std::ranges::any_of(entity.match().Matches, LeavesSpecialPiece) &&
               entity.hasPlayerOwned() && !Context().hasEarnedExtraMove();
    }

    void Execute(Entities entities) override {
        const ServerEntity& entity = entities.front();
        // Needs no check for the end, since Filter lets through only entities with such a match.
        // Of types ThreeStraight, FourStraight and Square, in that order, the second is chosen.
        const MatchInfo& match = *std::ranges::find_if(entity.match().Matches, LeavesSpecialPiece);
        // The grant is stored twice: here for the report that MatchGroupSystems builds, and below
        // on the player.
        entity.AddGrantedExtraMove(match.Id);
        Context().GetEntityWithPlayer(entity.playerOwned().PlayerId).AddEarnedExtraMove(match.OriginIndex, match.Id);
    }
};

class MarkMatchedPiecesForDisposeSystem final : public ReactiveRule {
public:
    explicit MarkMatchedPiecesForDisposeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Match())) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) {
            for (const MatchInfo& match : entity.match().Matches) {
                MarkPieces(match, TypeOf(entity.match().CreationInfo));
            }
        }
    }

    void MarkPieces(const MatchInfo& match, MatchCreationType cause) const {
        for (const int pieceId : match.PieceIds) {
            const ServerEntity piece = Context().GetEntityWithPieceId(pieceId);
            piece.isMarkedForDispose(true);
            // Replaces rather than adds, because two matches can list the same piece once crossing
            // lines are taken in. The later cause then stands.
            piece.ReplaceDisposedBy(cause);
        }
    }
};

/// Asks for gravity once a piece has lost its cell, by its destruction or to a new special piece.
class AddApplyGravityOnPieceMarkedForDisposeSystem final : public ReactiveRule {
public:
    explicit AddApplyGravityOnPieceMarkedForDisposeSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::PieceIndex())) {}

private:
    // Which pieces lost their cells does not matter, as one flag serves the whole board.
    void Execute(Entities) override { Context().isApplyGravity(true); }
};

} // namespace

MatchSystems::MatchSystems(const SimulationServices& services) {
    // Goes first, to meet the matches of an earlier tick before this one adds its own.
    Add<MarkForDisposeSystem>(services, ServerMatcher::Match());

    // Swaps are played ahead of the search, so that the pieces they move are examined in the same
    // tick.
    Add<SwitchAttemptSystems>(services);
    Add<CheckForMatchAfterPieceIndexChangeSystem>(services);
    if (services.GameDefinition.GameMode == GameMode::Bullseye) Add<BullseyeSystems>(services);
    Add<FlagPlayerAndMatchForExtraMoveOnSpecialPieceMatchSystem>(services);
    Add<SwitchDecisionSystems>(services);

    Add<ComboSystems>(services);
    Add<MarkMatchedPiecesForDisposeSystem>(services);
    Add<SpecialPieceSystems>(services);
    Add<AddApplyGravityOnPieceMarkedForDisposeSystem>(services);

    Add<SwitchReportSystems>(services);
    Add<MatchChainSystems>(services);
    // Comes after the rules for extra moves and special pieces, whose results it reports.
    Add<MatchGroupSystems>(services);
    Add<HintSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
