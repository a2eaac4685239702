/*
 * Builds the terms that simulated matches run on: two players, tables of delays and a drawn game
 * definition. `DrawTerms` joins all three for a random match, while a replay takes only the
 * players and the zero delays and brings its own definition.
 */
#include "tools/sim/players/sample_terms.h"

#include <array>

#include "tools/sim/players/dice.h"

namespace GlimoraSim {
namespace {

PlayerModel Human(const std::string& playerId, BoosterType booster, int charge) {
    PlayerModel player;
    player.UserId = Platform::Guid::Parse(playerId);
    // `emplace` has to come first, as the next line writes through the optional.
    player.SelectedBoosterModel.emplace().BoosterType = booster;
    player.SelectedBoosterModel->ActivatingChargeAmount = charge;
    player.SelectedTools.emplace();
    // One tool for each value of the enumeration, so a new value is handed out without a change
    // here.
    for (const ToolType tool : Platform::ValuesOf<ToolType>()) player.SelectedTools->emplace_back().ToolType = tool;
    return player;
}

template <class TKind>
DelayDefinitions::DelayTable ForEvery(float seconds) {
    DelayDefinitions::DelayTable table;
    // The key is the number of the kind. Walking the enumeration leaves no kind without an entry,
    // even when the delay is 0.
    for (const TKind kind : Platform::ValuesOf<TKind>()) table[Platform::ToNumber(kind)] = seconds;
    return table;
}

} // namespace

PlayersData TwoPlayers(BoosterType first, BoosterType second, int charge) {
    return {
        .Players = {Human(FirstPlayer, first, charge), Human(SecondPlayer, second, charge)},
        .StarterPlayerId = Platform::Guid::Parse(FirstPlayer),
    };
}

DelayDefinitions NoDelays() {
    return {
        .SpecialPieceDelays = ForEvery<SpecialPieceType>(0),
        .BoosterDelays = ForEvery<BoosterType>(0),
        .ToolDelays = ForEvery<ToolType>(0),
    };
}

DelayDefinitions TypicalDelays() {
    return {
        .GameStartDelay = 2,
        .MatchDelay = 0.5f,
        .TurnChangeDelay = 3,
        .RoundChangeDelay = 1.5f,
        .PieceFallDelayPerIndex = 0.1f,
        .VfxDelayPerOrder = 0.1f,
        .SpecialPieceDelays = ForEvery<SpecialPieceType>(1),
        .BoosterDelays = ForEvery<BoosterType>(1),
        .ToolDelays = ForEvery<ToolType>(0.35f),
    };
}

MatchTerms DrawTerms(Dice& dice) {
    using enum BoosterType;
    constexpr std::array Modes{GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts};
    constexpr std::array Boosters{Thunder, MrX, PaintBrush, Salvo};
    constexpr std::array Charges{3, 5, 8};

    // The draws run in a fixed order: seed, mode, first booster, second booster, charge.
    // Reordering them, or adding one in between, gives an old seed another match.
    const GameDefinitionModel game{
        .RandomSeed = static_cast<int>(dice.NextSeed()),
        .RoundCount = 3,
        .MoveCount = 2,
        .RoundTime = 30,
        .BoardWidth = 7,
        .BoardHeight = 7,
        .GameMode = dice.OneOf(Modes),
    };
    // Drawn into locals because C++ does not fix the order in which arguments are evaluated:
    // inside the call, compilers could give the two players each other's booster. Both may draw
    // the same one.
    const BoosterType first = dice.OneOf(Boosters);
    const BoosterType second = dice.OneOf(Boosters);
    return {game, TwoPlayers(first, second, dice.OneOf(Charges)), TypicalDelays()};
}

} // namespace GlimoraSim
