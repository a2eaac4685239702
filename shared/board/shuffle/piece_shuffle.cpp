#include "shared/board/shuffle/piece_shuffle.h"

#include <vector>

#include "shared/board/matches/match_checker_service.h"
#include "shared/board/switching/switch_extensions.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// The side of the square that is shuffled, whatever the board's size.
constexpr int ShuffledSide = 7;
/// How often a shuffle tries a pair after its first.
constexpr int MaxShuffleTryCount = 500;
/// With this few cells left, a pair of one colour will do even where it does not fit.
constexpr std::size_t ShuffleSameColorSwapThreshold = 6;
constexpr std::size_t PairSize = 2;

std::vector<PieceIndex> GetShuffledCells() {
    std::vector<PieceIndex> cells;
    for (int x = 0; x < ShuffledSide; ++x) {
        for (int y = 0; y < ShuffledSide; ++y) cells.emplace_back(x, y);
    }
    return cells;
}

/// The other cells keep their order, which decides what later draws pick.
PieceIndex TakeRandomCell(std::vector<PieceIndex>& cells, IRandomService& random) {
    const int place = random.GetRandomInt(0, static_cast<int>(cells.size()));
    const PieceIndex cell = cells.at(place);
    cells.erase(cells.begin() + place);
    return cell;
}

} // namespace

void ShufflePieces(const ServerContext& context, IRandomService& random, const MatchCheckerService& matchChecker) {
    std::vector<PieceIndex> cells = GetShuffledCells();
    for (int tries = 0; tries <= MaxShuffleTryCount && cells.size() > PairSize; ++tries) {
        const PieceIndex first = TakeRandomCell(cells, random);
        const PieceIndex second = TakeRandomCell(cells, random);
        const PieceColor firstColor = context.GetEntityWithPieceIndex(first).piece().Color;
        const PieceColor secondColor = context.GetEntityWithPieceIndex(second).piece().Color;

        const bool doBothFit = matchChecker.CanPieceBePlacedWithoutMatch(context, second, firstColor) &&
                               matchChecker.CanPieceBePlacedWithoutMatch(context, first, secondColor);
        if (doBothFit || (firstColor == secondColor && cells.size() <= ShuffleSameColorSwapThreshold)) {
            SwapPieceIndices(context, first, second);
        } else {
            cells.insert(cells.end(), {first, second});
        }
    }
}

} // namespace ZQ::Tessaro::SharedSimulation
