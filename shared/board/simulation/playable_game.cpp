#include "shared/board/simulation/playable_game.h"

#include <stdexcept>

#include "platform/core/text.h"
#include "shared/board/pieces/piece_colors.h"
#include "shared/state/game/game_definition_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Random picks and shuffles reach this far, whatever the board's size.
constexpr int MinBoardSize = 7;

/// A cell's neighbours can rule out two colours, so with fewer the board could be filled for ever.
constexpr std::size_t MinColorCount = 3;

PieceColor ParseColor(std::string_view nameOrNumber) {
    const auto number = Platform::ParseNumber<int>(nameOrNumber);
    for (const PieceColor color : Platform::ValuesOf<PieceColor>()) {
        if (Platform::ToString(color) == nameOrNumber || Platform::ToNumber(color) == number) return color;
    }
    throw std::invalid_argument(fmt::format("The rule ExcludeColors names \"{}\", which is no colour.", nameOrNumber));
}

} // namespace

std::vector<PieceColor> GetExcludedColors(const GameDefinitionModel& gameDefinition) {
    std::vector<PieceColor> colors;
    if (gameDefinition.GameMode != GameMode::Tutorial) return colors;

    if (const auto values = gameDefinition.GetRuleValues("ExcludeColors")) {
        for (const std::string& value : *values) colors.push_back(ParseColor(value));
    }
    return colors;
}

void RequirePlayableGame(const SimulationServices& services) {
    const GameDefinitionModel& game = services.GameDefinition;
    if (!Platform::IsDefined(game.GameMode)) {
        throw std::out_of_range(fmt::format("There is no game mode {}.", game.GameMode));
    }
    if (game.BoardWidth != game.BoardHeight || game.BoardWidth < MinBoardSize) {
        throw std::invalid_argument(fmt::format("The board must be square and at least {0} by {0}, not {1} by {2}.",
                                                MinBoardSize, game.BoardWidth, game.BoardHeight));
    }
    if (GetAllowedColors(services.ExcludedColors).size() < MinColorCount) {
        throw std::invalid_argument(fmt::format("A game needs at least {} colours.", MinColorCount));
    }
    if (game.GameMode == GameMode::Tutorial && services.IsServer && !services.Tutorial) {
        throw std::invalid_argument("The authority of a tutorial needs the tutorial service.");
    }
}

} // namespace ZQ::Tessaro::SharedSimulation
