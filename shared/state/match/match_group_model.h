/*
 * Gathers the outcome of one tick: the matches, what caused them, and what special pieces
 * destroyed. The cause is kept twice, once for the whole chain and once for this group, so a later
 * group can still be traced to the chain's start.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/match/match_creation_info.h"
#include "shared/state/match/match_info.h"
#include "shared/state/match/special_piece_destroy_info.h"
#include "shared/state/piece/piece_info_model.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// One resolved match.
struct MatchModel {
    RECORD(MatchModel);
    FIELD(int, Id);
    FIELD(std::string, PlayerId);
    FIELD(std::vector<int>, PieceIds);
    FIELD(SharedSimulation::MatchType, MatchType);
    // Empty when the match left no special piece, as with `ThreeStraight`.
    FIELD(std::optional<PieceInfoModel>, CreatedSpecialPiece);
    FIELD(SharedSimulation::MatchOrientation, MatchOrientation);
    FIELD(bool, DidGrantExtraMove);
};

/// Everything that was matched or struck in one tick.
struct MatchGroupModel {
    RECORD(MatchGroupModel);
    /// How the chain began to which this group belongs.
    FIELD(MatchCreationInfo, ChainCreationInfo);
    // This group's own cause, which may differ from the chain's.
    FIELD(MatchCreationInfo, CreationInfo);
    FIELD(std::vector<MatchModel>, Matches);
    // Room for one combination per group, whereas single special pieces have a list below.
    FIELD(std::optional<SharedSimulation::SpecialPieceComboDestroyInfo>, SpecialPieceComboDestroyInfo);
    FIELD(std::optional<std::vector<SpecialPieceDestroyInfo>>, SpecialPiecesDestroyInfos);
};

} // namespace ZQ::Tessaro::SharedSimulation
