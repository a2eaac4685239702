/*
 * Tests one shape against the board for a given cell and colour, and returns the other pieces of
 * the match or nothing. Lines are measured outwards from the cell, while patterns are tried one
 * rotation at a time. The piece on the cell itself is never read, which is what lets a caller ask
 * about a colour that is not there yet.
 */
#include "shared/board/matches/match_check_model.h"

#include "shared/board/patterns/piece_queries.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

std::optional<PieceList> FindLine(const ServerContext& context, const MatchCheckLineModel& line, PieceIndex cell,
                                  PieceColor color) {
    PieceList others = line.RequiredOrientation == MatchOrientation::Horizontal
                           ? GetHorizontalLineOfSameColor(context, cell, color)
                           : GetVerticalLineOfSameColor(context, cell, color);
    // The list leaves out the cell itself, hence the + 1: for a minimum of 4, three others are
    // enough and two are not.
    if (others.size() + 1 < line.MinPieceCount) return std::nullopt;
    return others;
}

/// The colour of a pattern's cells, when all of them hold a piece of the same.
std::optional<PieceColor> GetSharedColor(const ServerContext& context, const PiecePattern& pattern, PieceIndex cell) {
    std::optional<PieceColor> shared;
    for (const PieceOffset offset : pattern.PieceOffsets) {
        const ServerEntity piece = context.GetEntityWithPieceIndex(cell + offset);
        // The first piece only sets the colour, since `shared` is still empty. A single cell
        // without a piece rules the whole pattern out.
        if (!piece || (shared && piece.piece().Color != shared)) return std::nullopt;
        shared = piece.piece().Color;
    }
    return shared;
}

std::optional<PieceList> FindPattern(const ServerContext& context, const MatchCheckPatternModel& shape, PieceIndex cell,
                                     PieceColor color, MatchOrigin origin) {
    // If the rotations read red and then blue, a placed blue piece finds the second, while a blue
    // trial stops at the first and reports nothing.
    for (const PiecePattern& pattern : shape.PatternAlternatives) {
        const std::optional<PieceColor> shared = GetSharedColor(context, pattern, cell);
        if (shared == color) return GetPiecesWithPattern(context, pattern, cell);

        // A trial ends at the first alternative of any one colour, which hides later ones. Shuffles depend on it.
        if (shared && origin == MatchOrigin::TrialColor) break;
    }
    return std::nullopt;
}

} // namespace

MatchOrientation MatchCheckModel::Orientation() const {
    const auto* line = std::get_if<MatchCheckLineModel>(&Shape);
    return line ? line->RequiredOrientation : MatchOrientation::None;
}

std::optional<PieceList> MatchCheckModel::GetMatchingPieceEntities(const ServerContext& context, PieceIndex cell,
                                                                   PieceColor color, MatchOrigin origin) const {
    if (const auto* line = std::get_if<MatchCheckLineModel>(&Shape)) return FindLine(context, *line, cell, color);
    return FindPattern(context, std::get<MatchCheckPatternModel>(Shape), cell, color, origin);
}

} // namespace ZQ::Tessaro::SharedSimulation
