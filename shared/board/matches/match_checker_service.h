#pragma once

#include <optional>
#include <span>
#include <vector>

#include "shared/board/matches/match_check_model.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Whether a match is large enough to leave a special piece, and so to earn an extra move.
inline bool LeavesSpecialPiece(const MatchInfo& match) {
    return match.Type > MatchType::ThreeStraight;
}

/// Recognises matches, and numbers those of one game from 0. It never changes the board.
class MatchCheckerService {
public:
    /// The patterns must outlive the checker.
    explicit MatchCheckerService(const PiecePatternService& patterns);

    /// Whether a colour on a cell would complete neither a square nor a line.
    bool CanInitialPieceBePlacedWithoutMatch(const ServerContext& context, PieceIndex originIndex,
                                             PieceColor originColor) const;
    /// Whether a colour on a cell would complete no match. The piece that stands there now plays no part.
    bool CanPieceBePlacedWithoutMatch(const ServerContext& context, PieceIndex originIndex,
                                      PieceColor originColor) const;

    /// The matches through these cells. Where two overlap, the earlier cell's takes in the other and keeps its kind.
    std::vector<MatchInfo> GetMatchesFromMovedIndices(const ServerContext& context,
                                                      std::span<const PieceIndex> movedIndices);

    /// The best match that the piece on a cell completes, not yet numbered.
    std::optional<MatchInfo> GetHighestMatch(const ServerContext& context, PieceIndex pieceIndex) const;

    /// A numbered placeholder for pieces that something other than their colour destroys.
    MatchInfo GetDummyMatchInfo(std::vector<int> pieceIds, PieceColor color, PieceIndex originIndex);

private:
    std::vector<MatchCheckModel> _matchCheckModels;
    std::vector<MatchCheckModel> _initialPiecePlacementCheckModels;
    int _matchCount = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
