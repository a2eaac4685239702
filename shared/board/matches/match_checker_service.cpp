/*
 * Finds matches by running an ordered table of shape checks on a cell, where the first that fits
 * gives the match its type. For moved cells the finds are numbered, overlapping ones are merged,
 * and the remaining ones are widened by crossing lines. The placement questions run the same kind
 * of checks with a trial colour and want only a yes or no. The one thing that changes between
 * calls is the match counter, shared by found and dummy matches.
 */
#include "shared/board/matches/match_checker_service.h"

#include <algorithm>

#include "platform/core/lists.h"
#include "shared/board/patterns/piece_queries.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// How many further pieces a line needs beside the one from which it is seen.
constexpr std::size_t MinLineNeighbourCount = 2;

bool CompletesNoMatch(std::span<const MatchCheckModel> checks, const ServerContext& context, PieceIndex cell,
                      PieceColor color) {
    return std::ranges::none_of(checks, [&](const MatchCheckModel& check) {
        return check.GetMatchingPieceEntities(context, cell, color, MatchOrigin::TrialColor).has_value();
    });
}

/// Joins a match to the first one with which it shares a piece, or else lists it on its own.
void MergeInto(std::vector<MatchInfo>& matches, MatchInfo match) {
    // Any common piece id counts as an overlap, and the search stops at the first match that has
    // one.
    const auto overlapping = std::ranges::find_if(matches, [&](const MatchInfo& earlier) {
        return std::ranges::find_first_of(earlier.PieceIds, match.PieceIds) != earlier.PieceIds.end();
    });
    if (overlapping == matches.end()) {
        matches.push_back(std::move(match));
    } else {
        // Only the ids are taken over; number, type, colour and origin stay those of the earlier
        // match. Pieces 1, 2, 3 joined by 3, 4, 5 become 1, 2, 3, 4, 5.
        Platform::AppendMissing(overlapping->PieceIds, match.PieceIds);
    }
}

/// Takes in every line of three through a piece of the match, but none through the pieces that this adds.
void ExtendWithCrossingLines(const ServerContext& context, MatchInfo& match) {
    // Walks a copy, because the loop body appends to PieceIds and could otherwise invalidate the
    // iterators in use. The copy also confines the search to the pieces that the match had at the
    // start.
    for (const int pieceId : std::vector(match.PieceIds)) {
        const PieceInfoModel piece = GetPieceInfo(context.GetEntityWithPieceId(pieceId));
        for (const auto getLine : {GetHorizontalLineOfSameColor, GetVerticalLineOfSameColor}) {
            const PieceList line = getLine(context, piece.PieceIndex, piece.Color);
            // A line comes without the piece it was measured from, so two neighbours mean three in
            // a row, while one neighbour is a mere pair and is ignored.
            if (line.size() >= MinLineNeighbourCount) Platform::AppendMissing(match.PieceIds, GetPieceIds(line));
        }
    }
}

} // namespace

// The order of the table is a ranking. A line check sets only a minimum, so five in a row would
// also pass as four or three, and the longer lines must come first. An L or T holds a line of
// three as well, and would be reported as ThreeStraight if that stood above it.
MatchCheckerService::MatchCheckerService(const PiecePatternService& patterns) {
    using enum MatchOrientation;
    using Line = MatchCheckLineModel;
    using Pattern = MatchCheckPatternModel;
    using Leaves = SpecialPieceType;

    // clang-format off
    // The first check that fits decides. A line of four leaves a rocket that flies across it.
    _matchCheckModels = {
        {MatchType::FiveStraight,  Line{Horizontal, 5},                   Leaves::Lightning},
        {MatchType::FiveStraight,  Line{Vertical, 5},                     Leaves::Lightning},
        {MatchType::LShape,        Pattern{patterns.GetLShapePatterns()}, Leaves::Bomb},
        {MatchType::TShape,        Pattern{patterns.GetTShapePatterns()}, Leaves::Bomb},
        {MatchType::FourStraight,  Line{Horizontal, 4},                   Leaves::VerticalRocket},
        {MatchType::FourStraight,  Line{Vertical, 4},                     Leaves::HorizontalRocket},
        {MatchType::Square,        Pattern{patterns.GetSquarePatterns()}, Leaves::Propeller},
        {MatchType::ThreeStraight, Line{Horizontal, 3},                   Leaves::None},
        {MatchType::ThreeStraight, Line{Vertical, 3},                     Leaves::None},
    };

    // Longer lines, L and T need no entry here, since each contains a line of three through its
    // origin. A square does not, as it is only two pieces wide.
    _initialPiecePlacementCheckModels = {
        {MatchType::Square,        Pattern{patterns.GetSquarePatterns()}, Leaves::Propeller},
        {MatchType::ThreeStraight, Line{Horizontal, 3},                   Leaves::None},
        {MatchType::ThreeStraight, Line{Vertical, 3},                     Leaves::None},
    };
    // clang-format on
}

bool MatchCheckerService::CanInitialPieceBePlacedWithoutMatch(const ServerContext& context, PieceIndex originIndex,
                                                              PieceColor originColor) const {
    return CompletesNoMatch(_initialPiecePlacementCheckModels, context, originIndex, originColor);
}

bool MatchCheckerService::CanPieceBePlacedWithoutMatch(const ServerContext& context, PieceIndex originIndex,
                                                       PieceColor originColor) const {
    return CompletesNoMatch(_matchCheckModels, context, originIndex, originColor);
}

std::vector<MatchInfo> MatchCheckerService::GetMatchesFromMovedIndices(const ServerContext& context,
                                                                       std::span<const PieceIndex> movedIndices) {
    std::vector<MatchInfo> matches;
    for (const PieceIndex cell : movedIndices) {
        // Two moved cells in one line each find that line. They draw numbers 0 and 1, the second
        // find is merged into the first, and the next separate match is number 2.
        if (std::optional<MatchInfo> match = GetHighestMatch(context, cell)) {
            // A match that is merged away has still used its number.
            match->Id = _matchCount++;
            MergeInto(matches, std::move(*match));
        }
    }
    // Waits until all merging is done, so that pieces gained from a crossing line have no say in
    // which matches are joined.
    for (MatchInfo& match : matches) ExtendWithCrossingLines(context, match);
    return matches;
}

std::optional<MatchInfo> MatchCheckerService::GetHighestMatch(const ServerContext& context,
                                                              PieceIndex pieceIndex) const {
    const ServerEntity origin = context.GetEntityWithPieceIndex(pieceIndex);
    if (!origin) return std::nullopt;

    const PieceColor color = origin.piece().Color;
    for (const MatchCheckModel& check : _matchCheckModels) {
        auto pieces = check.GetMatchingPieceEntities(context, pieceIndex, color, MatchOrigin::PlacedPiece);
        if (!pieces) continue;

        // The checks return only the other pieces, so the origin is added here, at the head of the
        // list.
        pieces->insert(pieces->begin(), origin);
        return MatchInfo{
            .Type = check.Type,
            .Color = color,
            .OriginPieceId = origin.pieceId().Value,
            .OriginIndex = pieceIndex,
            .PieceIds = GetPieceIds(*pieces),
            .Orientation = check.Orientation(),
            .CreatedSpecialPieceType = check.ResultingSpecialPieceType,
        };
    }
    return std::nullopt;
}

// Type, orientation and origin piece id keep their defaults. Drawing from the common counter keeps
// the number distinct from those of found matches.
MatchInfo MatchCheckerService::GetDummyMatchInfo(std::vector<int> pieceIds, PieceColor color, PieceIndex originIndex) {
    return {.Id = _matchCount++, .Color = color, .OriginIndex = originIndex, .PieceIds = std::move(pieceIds)};
}

} // namespace ZQ::Tessaro::SharedSimulation
