/*
 * Gathers the matches of a tick, with the pieces they created and the records of combos and
 * special pieces, into one MatchGroup entity, which is then raised as a message. The creating rule
 * reacts to new Match entities, and the sending rule to the group. Whatever is to appear in the
 * report must therefore be in the context before the creating rule runs.
 */
#include "shared/board/matches/match_group_systems.h"

#include "platform/core/lists.h"
#include "shared/board/pieces/piece_list.h"
#include "shared/board/simulation/mark_for_dispose_system.h"
#include "shared/state/match/match_group_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class CreateMatchGroupOnNewMatchSystem final : public ReactiveRule {
public:
    explicit CreateMatchGroupOnNewMatchSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Match())) {}

private:
    void Execute(Entities entities) override {
        // Reads the chain without asking whether there is one, which relies on MatchSystems adding
        // MatchChainSystems earlier. With several match entities, the first alone supplies the
        // group's CreationInfo, and the others add just their matches.
        MatchGroupModel group{
            .ChainCreationInfo = Context().matchChain().CreationInfo,
            .CreationInfo = entities.front().match().CreationInfo,
            .SpecialPieceComboDestroyInfo = GetComboRecord(),
            .SpecialPiecesDestroyInfos = GetSpecialPieceRecords(),
        };
        for (const ServerEntity& entity : entities) {
            for (const MatchInfo& match : entity.match().Matches) group.Matches.push_back(Describe(entity, match));
        }
        Context().CreateEntity().AddMatchGroup(std::move(group));
    }

    // The grant sits on the entity but belongs to one match: with matches 4 and 5 and a grant for
    // 5, only 5 is reported as having earned the move.
    MatchModel Describe(const ServerEntity& entity, const MatchInfo& match) const {
        return {
            .Id = match.Id,
            .PlayerId = entity.playerOwned().PlayerId,
            .PieceIds = match.PieceIds,
            .MatchType = match.Type,
            .CreatedSpecialPiece = GetCreatedSpecialPiece(match),
            .MatchOrientation = match.Orientation,
            .DidGrantExtraMove = entity.hasGrantedExtraMove() && entity.grantedExtraMove().MatchId == match.Id,
        };
    }

    // Looks for the piece that carries this match's number; a match that left none yields nullopt.
    std::optional<PieceInfoModel> GetCreatedSpecialPiece(const MatchInfo& match) const {
        for (const ServerEntity& piece : Context().GetEntities(ServerMatcher::CreatedByMatch())) {
            if (piece.createdByMatch().MatchId == match.Id) return GetPieceInfo(piece);
        }
        return std::nullopt;
    }

    std::optional<SpecialPieceComboDestroyInfo> GetComboRecord() const {
        const ServerEntity combo = Context().GetGroup(ServerMatcher::SpecialPieceComboDestroyInfo()).GetFirstEntity();
        if (!combo) return std::nullopt;
        // Copies the record, so the group holds its own.
        return *combo.specialPieceComboDestroyInfo().DestroyInfo;
    }

    std::optional<std::vector<SpecialPieceDestroyInfo>> GetSpecialPieceRecords() const {
        const auto records = Context().GetEntities(ServerMatcher::DestroyedSpecialPieceInfo());
        // No records give nullopt, never an empty list.
        if (records.empty()) return std::nullopt;
        return Platform::Transformed(
            records, [](const ServerEntity& record) { return *record.destroyedSpecialPieceInfo().Value; });
    }
};

class SendMatchGroupSystem final : public ReactiveRule {
public:
    explicit SendMatchGroupSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::MatchGroup())) {}

private:
    void Execute(Entities groups) override {
        for (const ServerEntity& group : groups) Raise<GameplayMessageType::MatchAdded>(group.matchGroup().Value);
    }
};

} // namespace

// Disposal has its turn before a new group exists, so it meets an earlier tick's group and not the
// one about to be sent.
MatchGroupSystems::MatchGroupSystems(const SimulationServices& services) {
    Add<MarkForDisposeSystem>(services, ServerMatcher::MatchGroup());
    Add<CreateMatchGroupOnNewMatchSystem>(services);
    Add<SendMatchGroupSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
