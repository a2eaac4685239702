/*
 * Narrows the colours down to those a match permits, draws from them, and gives each a short text
 * for the log.
 */
#include "shared/board/pieces/piece_colors.h"

#include "platform/core/lists.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {

std::vector<PieceColor> GetAllowedColors(std::span<const PieceColor> excludedColors) {
    std::vector<PieceColor> colors = Platform::ValuesOf<PieceColor>();
    std::erase_if(colors, [&](PieceColor color) { return Platform::Contains(excludedColors, color); });
    return colors;
}

PieceColor GetRandomPieceColor(IRandomService& random, std::span<const PieceColor> excludedColors) {
    const std::vector<PieceColor> colors = GetAllowedColors(excludedColors);
    // The upper bound is the size itself and has to be exclusive: with four colours left, the
    // places are 0 to 3. With all colours excluded, at() throws for whatever is drawn.
    return colors.at(random.GetRandomInt(0, static_cast<int>(colors.size())));
}

std::string_view GetShortString(PieceColor color) {
    switch (color) {
        case PieceColor::Red: return "R";
        case PieceColor::Yellow: return "Y";
        case PieceColor::Blue: return "B";
        case PieceColor::Orange: return "0";
        case PieceColor::Green: return "G";
        case PieceColor::Purple: return "P";
    }
    // Reached only by a value outside the cases above.
    return "";
}

} // namespace ZQ::Tessaro::SharedSimulation
