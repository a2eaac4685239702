/*
 * Finds swaps that a player could make on the current board. Pairs of touching special pieces come
 * first; then cells are taken in turn as the start of a four-cell window, which is checked for a
 * line of three that one swap would complete. One public method settles for a single move, the
 * other joins the pairs and the lines in one list. Nothing is stored between calls.
 */
#include "shared/flow/move_finder/move_finder_service.h"

#include <array>
#include <cstdlib>

#include "shared/state/context/server_context.h"
#include "shared/state/game/game_definition_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Four cells in a line. A piece enters it from one of the two sides, or moves along it.
struct Window {
    PieceOffset Step;
    std::array<PieceOffset, 2> Sides;
};

constexpr PieceOffset Up{0, 1};
constexpr PieceOffset Down{0, -1};
constexpr PieceOffset Left{-1, 0};
constexpr PieceOffset Right{1, 0};

// Up and right are enough, because a window running down or left covers the same cells from its
// other end.
constexpr std::array Windows{Window{Up, {Right, Left}}, Window{Right, {Up, Down}}};

/// The search for swaps that complete a line of three.
class LineSearch {
public:
    LineSearch(ServerContext& context, std::optional<PieceColor> color, std::optional<PieceColor> excludeColor)
        : _context(context), _color(color), _excludeColor(excludeColor) {}

    /// Stops once it has `limit` moves.
    std::vector<PotentialMoveModel> Find(std::size_t limit) const {
        const GameDefinitionModel& game = *_context.game().GameDefinition;
        std::vector<PotentialMoveModel> moves;
        for (int y = 0; y < game.BoardHeight; ++y) {
            for (int x = 0; x < game.BoardWidth; ++x) {
                for (const Window& window : Windows) {
                    if (const auto move = GetMoveForMatchWithPiecesOnOffsetList({x, y}, window)) moves.push_back(*move);
                    // Tested after each window, so a limit of 1 gives the first move found from
                    // the bottom row up and from left to right.
                    if (moves.size() == limit) return moves;
                }
            }
        }
        return moves;
    }

private:
    std::optional<PotentialMoveModel> GetMoveForMatchWithPiecesOnOffsetList(PieceIndex first,
                                                                            const Window& window) const {
        const std::optional<PieceColor> color = ColorAt(first);
        // An unset _excludeColor never equals a colour that is present, so nothing is excluded
        // then. Past this line color holds a value, and a neighbour equal to it must be a real
        // piece.
        if (!color || (_color && color != _color) || color == _excludeColor) return std::nullopt;

        const PieceIndex second = first + window.Step;
        const PieceIndex third = second + window.Step;
        const PieceIndex fourth = third + window.Step;
        const std::optional<PieceColor> secondColor = ColorAt(second);
        const std::optional<PieceColor> thirdColor = ColorAt(third);

        // The cases are tried in order, and the first that fits is the window's one move. With one
        // colour on (0,0), (1,0) and (2,1), the window to the right has its gap at (2,0), the side
        // Up finds (2,1), and the move is (2,1) to (2,0).
        if (secondColor == color) { // X X _
            if (const auto move = FillFromTheSide(third, *color, window)) return move;
        }
        if (thirdColor == color) { // X _ X
            if (const auto move = FillFromTheSide(second, *color, window)) return move;
        }
        if (secondColor && secondColor == thirdColor && secondColor != _excludeColor) { // _ X X
            if (const auto move = FillFromTheSide(first, *secondColor, window)) return move;
        }
        // The two moves left run along the line, so the first and fourth cells must match: one of
        // them steps into the gap beside it.
        if (ColorAt(fourth) != color) return std::nullopt;
        if (secondColor == color) return PotentialMoveModel{*color, fourth, third}; // X X _ X
        if (thirdColor == color) return PotentialMoveModel{*color, first, second};  // X _ X X
        return std::nullopt;
    }

    std::optional<PotentialMoveModel> FillFromTheSide(PieceIndex gap, PieceColor color, const Window& window) const {
        for (const PieceOffset side : window.Sides) {
            if (ColorAt(gap + side) == color) return PotentialMoveModel{color, gap + side, gap};
        }
        return std::nullopt;
    }

    std::optional<PieceColor> ColorAt(PieceIndex cell) const {
        // Windows at the edge ask for cells beyond the board, such as x = 8 on a board 8 wide, so
        // the search relies on the lookup finding no piece there.
        const ServerEntity piece = _context.GetEntityWithPieceIndex(cell);
        return piece ? std::optional(piece.piece().Color) : std::nullopt;
    }

    ServerContext& _context;
    std::optional<PieceColor> _color;
    std::optional<PieceColor> _excludeColor;
};

/// Each touching pair twice, once in each direction, in the colour of the piece that moves.
std::vector<PotentialMoveModel> FindSpecialPairs(ServerContext& context) {
    const auto pieces =
        context.GetEntities(ServerMatcher::AllOf(ServerMatcher::SpecialPiece(), ServerMatcher::PieceIndex()));
    std::vector<PotentialMoveModel> moves;
    for (const ServerEntity& piece : pieces) {
        for (const ServerEntity& other : pieces) {
            const PieceIndex source = piece.pieceIndex().Value;
            const PieceIndex destination = other.pieceIndex().Value;
            // A distance of 1 means side by side: (2,3) and (2,4) give 0 + 1. A diagonal gives 2,
            // and a piece paired with itself gives 0, so both are left out.
            if (std::abs(source.X - destination.X) + std::abs(source.Y - destination.Y) == 1) {
                moves.push_back({piece.piece().Color, source, destination});
            }
        }
    }
    return moves;
}

} // namespace

std::optional<PotentialMoveModel> MoveFinderService::GetPotentialMove(ServerContext& context,
                                                                      std::optional<PieceColor> color,
                                                                      std::optional<PieceColor> excludeColor) const {
    std::vector<PotentialMoveModel> moves = FindSpecialPairs(context);
    // The line search runs only when there is no special pair, and the colour arguments apply to
    // it alone.
    if (moves.empty()) moves = LineSearch(context, color, excludeColor).Find(1);
    return moves.empty() ? std::nullopt : std::optional(moves.front());
}

std::vector<PotentialMoveModel> MoveFinderService::GetAllPotentialMoves(ServerContext& context,
                                                                        std::optional<PieceColor> color,
                                                                        std::optional<PieceColor> excludeColor) const {
    std::vector<PotentialMoveModel> moves = FindSpecialPairs(context);
    for (PotentialMoveModel& move : moves) move.MatchColor = {};
    // The count cannot reach max_size() in practice, so the search covers the whole board.
    const std::vector<PotentialMoveModel> lines = LineSearch(context, color, excludeColor).Find(moves.max_size());
    moves.insert(moves.end(), lines.begin(), lines.end());
    return moves;
}

} // namespace ZQ::Tessaro::SharedSimulation
