/*
 * Carries special pieces through a tick: those marked for disposal set off their effects, and then
 * large matches leave new ones. An effect marks what it strikes, writes a record entity for later
 * systems, and fires the special pieces that it hit. The disposal marks are the shared state here:
 * they keep a piece from being struck twice, and so bring a chain to its end.
 */
#include "shared/board/special_pieces/special_piece_systems.h"

#include "shared/board/matches/match_checker_service.h"
#include "shared/board/pieces/piece_creation_service.h"
#include "shared/board/special_pieces/special_piece_service.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/match/special_piece_destroy_info.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Fires each special piece that was marked for disposal, and depth first those that its effect hits.
class ProcessSpecialPieceDestroySystem final : public ReactiveRule {
public:
    explicit ProcessSpecialPieceDestroySystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::SpecialPiece(), ServerMatcher::Dispose()))) {
    }

private:
    // Two swapped special pieces are marked for disposal as well, but their combination acts for
    // them, so they must not also fire one by one.
    bool Filter(ServerEntity piece) override { return ReactiveRule::Filter(piece) && !piece.isUsedInCombo(); }

    void Execute(Entities pieces) override {
        for (const ServerEntity& piece : pieces) {
            Log().Trace("Entered special piece destroy: {}", piece.pieceIndex().Value);
            // The piece that starts a chain has order 0. A rocket that it hits gets 1, and a
            // propeller hit by that rocket gets 2.
            Fire(piece, 0);
        }
    }

    /// The whole area is marked before a piece in it fires, so that piece's random picks avoid it.
    void Fire(const ServerEntity& piece, int depth) const {
        const SpecialPieceType type = piece.specialPiece().Type;
        if (type == SpecialPieceType::None || !Platform::IsDefined(type)) return;

        const auto affected =
            Services().SpecialPieces.GetAffectedEntitiesForSpecialPiece(piece.pieceIndex().Value, type);
        SpecialPieceDestroyInfo record{
            .PlayerId = GetCurrentPlayerId(Context()),
            .OriginPieceId = piece.pieceId().Value,
            .DestroyedPieceType = type,
            .Order = depth,
        };
        // The main list goes first, so a piece in both lists counts as a main one; the second call
        // finds it marked and skips it. Special pieces from either list are collected together,
        // since all of them fire.
        Strike(affected.Main, record.DestroyedSimplePieceIds, record.TriggeredSpecialPieceIds);
        Strike(affected.Additional, record.AdditionalDestroyedPieceIds, record.TriggeredSpecialPieceIds);
        Publish(record);

        // The record is published before the chain goes on, so records are created in the order of
        // firing. Strike lists only pieces that it has just marked, so none is fired twice and the
        // recursion ends.
        for (const int pieceId : record.TriggeredSpecialPieceIds) {
            Fire(Context().GetEntityWithPieceId(pieceId), depth + 1);
        }
    }

    /// Marks and lists the pieces that nothing has struck yet.
    static void Strike(const PieceList& pieces, std::vector<int>& simpleIds, std::vector<int>& specialIds) {
        for (const ServerEntity& piece : pieces) {
            if (piece.isMarkedForDispose()) continue;

            piece.isMarkedForDispose(true);
            (piece.hasSpecialPiece() ? specialIds : simpleIds).push_back(piece.pieceId().Value);
        }
    }

    /// Leaves the record for this tick's match group.
    void Publish(const SpecialPieceDestroyInfo& record) const {
        const ServerEntity entity = Context().CreateEntity();
        entity.AddDestroyedSpecialPieceInfo(record);
        // Being marked from the start, the record lasts only until the end of the tick, and its
        // readers must run before that.
        entity.isMarkedForDispose(true);
        Log().Trace("Found special piece destroy on {} -- destroyed {} simple pieces and triggered {} special pieces",
                    record.OriginPieceId, record.DestroyedSimplePieceIds.size(),
                    record.TriggeredSpecialPieceIds.size());
    }
};

/// Puts a large match's special piece on the cell from which it was found. This tick's effects are over by then.
class CreateSpecialPieceOnMatchSystem final : public ReactiveRule {
public:
    explicit CreateSpecialPieceOnMatchSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Match())) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) {
            for (const MatchInfo& match : entity.match().Matches) {
                if (LeavesSpecialPiece(match)) CreateSpecialPiece(match);
            }
        }
    }

    void CreateSpecialPiece(const MatchInfo& match) const {
        // The matched piece gives up its cell first, so that a lookup by cell finds the new piece
        // there. The old one remains as an entity without a place.
        if (const ServerEntity matched = Context().GetEntityWithPieceIndex(match.OriginIndex)) {
            matched.RemovePieceIndex();
        }

        const ServerEntity piece = Services().PieceCreation.CreatePiece(Context(), match.Color, match.OriginIndex);
        piece.AddSpecialPiece(match.CreatedSpecialPieceType);
        piece.AddCreatedByMatch(match.Id);
        Log().Trace("Special piece {} created for match {}", piece.pieceId().Value, match.Id);
    }
};

} // namespace

SpecialPieceSystems::SpecialPieceSystems(const SimulationServices& services) {
    // Firing reads the cell of a piece, which the second system may take away. In the other order,
    // new pieces could also be struck by effects of the tick that made them.
    Add<ProcessSpecialPieceDestroySystem>(services);
    Add<CreateSpecialPieceOnMatchSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
