/*
 * Turns a combination into a record of what it destroys, and that record into a match. The first
 * rule finds the area, marks its pieces for disposal and puts the record on the combination's own
 * entity. Adding the record wakes the second rule, which works from it alone, so the area is
 * computed only once.
 */
#include "shared/board/combos/combo_systems.h"

#include "shared/board/matches/match_checker_service.h"
#include "shared/board/matches/match_entity.h"
#include "shared/board/special_pieces/special_piece_service.h"
#include "shared/state/match/special_piece_destroy_info.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Marks a combination's area. The special pieces in it fire afterwards, each as the root of its own effects.
class ProcessSpecialPieceComboSystem final : public ReactiveRule {
public:
    explicit ProcessSpecialPieceComboSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SpecialPieceCombo())) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) Fire(entity);
    }

    void Fire(const ServerEntity& entity) const {
        const SpecialPieceComboComponent& combo = entity.specialPieceCombo();
        // Both piece types together determine the area. The list must hold two entries, as at()
        // throws on a shorter one.
        const AffectedPieces affected = Services().SpecialPieces.GetAffectedEntitiesForSpecialPieceCombo(
            combo.ComboIndex, combo.ComboPieceTypes.at(0), combo.ComboPieceTypes.at(1));

        SpecialPieceComboDestroyInfo record{
            .PlayerId = entity.playerOwned().PlayerId,
            .ComboIndex = combo.ComboIndex,
            .OriginPieceIds = {combo.FirstSpecialPieceId, combo.SecondSpecialPieceId},
            .ComboPieceTypes = combo.ComboPieceTypes,
            .AdditionalDestroyedPieceIds = GetPieceIds(affected.Additional),
        };
        // Each main piece lands in exactly one list, by whether it is special.
        for (const ServerEntity& piece : affected.Main) {
            auto& ids = piece.hasSpecialPiece() ? record.TriggeredSpecialPieceIds : record.DestroyedSimplePieceIds;
            ids.push_back(piece.pieceId().Value);
            piece.isMarkedForDispose(true);
        }
        // An additional special piece is listed twice, as additional and as triggered, so the list
        // lengths do not add up to the number of pieces. With one special and four simple main
        // pieces, plus one special and two simple additional ones, the lists hold 2, 4 and 3 ids:
        // 9 entries for 8 pieces.
        for (const ServerEntity& piece : affected.Additional) {
            if (piece.hasSpecialPiece()) record.TriggeredSpecialPieceIds.push_back(piece.pieceId().Value);
            piece.isMarkedForDispose(true);
        }

        Log().Trace("{}", record);
        // Has to stay last: the record is moved away here, so the log line above could not read it
        // afterwards.
        entity.AddSpecialPieceComboDestroyInfo(std::move(record));
    }
};

/// Gives a combination a placeholder match of its two pieces, so that it is chained and reported like any other.
class CreateMatchOnSuccessfulSpecialPieceComboSystem final : public ReactiveRule {
public:
    explicit CreateMatchOnSuccessfulSpecialPieceComboSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SpecialPieceComboDestroyInfo())) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) {
            const SpecialPieceComboDestroyInfo& record = *entity.specialPieceComboDestroyInfo().DestroyInfo;
            const SpecialPieceComboMatchCreationInfo creationInfo{
                .SpecialPieceTypes = record.ComboPieceTypes,
                .OriginPieceIndex = record.ComboIndex,
                .OriginPieceIds = record.OriginPieceIds,
            };
            // Names just the two origin pieces, not the area they clear. Red is fixed and does not
            // reflect their colours.
            const MatchInfo match =
                Services().MatchChecker.GetDummyMatchInfo(record.OriginPieceIds, PieceColor::Red, {});
            // Credit goes to the owner of the combination, as kept in the record.
            CreateMatchEntity(Context(), creationInfo, {match}, record.PlayerId);
        }
    }
};

} // namespace

ComboSystems::ComboSystems(const SimulationServices& services) {
    Add<ProcessSpecialPieceComboSystem>(services);
    Add<CreateMatchOnSuccessfulSpecialPieceComboSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
