/*
 * Judges whether a match can be played on the given terms, and words the first fault that it
 * finds. The checks are layered: FindSetUpFault asks FindGameFault, which asks FindRulesFault, and
 * each adds its own limits once the inner check has passed. These three hand a fault back as text,
 * while RequirePlayableGame throws it and applies the limits of the rules alone. Nothing is kept
 * between calls.
 */
#include "shared/board/simulation/playable_game.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/text.h"
#include "shared/board/pieces/piece_colors.h"
#include "shared/board/simulation/match_simulation.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/player/player_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// A cell's neighbours can rule out two colours, so with fewer the board could be filled for ever.
constexpr std::size_t MinColorCount = 3;

/// A newcomer's turn in the tutorial.
constexpr int MaxRoundTime = 600;

constexpr std::size_t PlayerCount = 2;
/// Pieces that fill a booster's bar. The game's boosters take five or six.
constexpr int MaxBoosterCharge = 100;

// Takes a colour by its name or by its number, so the value "2" gives the colour whose number is
// 2. A value that matches neither way throws.
PieceColor ParseColor(std::string_view nameOrNumber) {
    const auto number = Platform::ParseNumber<int>(nameOrNumber);
    for (const PieceColor color : Platform::ValuesOf<PieceColor>()) {
        if (Platform::ToString(color) == nameOrNumber || Platform::ToNumber(color) == number) return color;
    }
    throw std::invalid_argument(fmt::format("The rule ExcludeColors names \"{}\", which is no colour.", nameOrNumber));
}

// Both ends are allowed. A MoveCount of 3 with a largest of 2 gives "MoveCount is 3, not from 1 to
// 2.", and zero or a negative value fails in the same way.
std::optional<std::string> FindCountFault(std::string_view field, int value, int largest) {
    if (value >= 1 && value <= largest) return std::nullopt;
    return fmt::format("{} is {}, not from 1 to {}.", field, value, largest);
}

// ParseColor throws on an unknown colour. It is caught here, so that the checks built on this one
// report a bad rule value as text, like other faults.
std::optional<std::string> FindColorFault(const GameDefinitionModel& game) {
    try {
        if (GetAllowedColors(GetExcludedColors(game)).size() >= MinColorCount) return std::nullopt;
        return fmt::format("Rule leaves fewer than {} colours.", MinColorCount);
    } catch (const std::invalid_argument& error) {
        return fmt::format("Rule: {}", error.what());
    }
}

/// The rules give each player the booster chosen, and the board shows its bar and the tools.
std::optional<std::string> FindPlayerFault(const Shared::PlayerModel& player, std::size_t place) {
    const std::string field = fmt::format("Players[{}]", place);
    const auto& booster = player.SelectedBoosterModel;
    if (!booster) return fmt::format("{}.SelectedBoosterModel is missing.", field);
    // An enum can hold a number that none of its enumerators has, so being defined is tested as
    // well as None.
    if (!Platform::IsDefined(booster->BoosterType) || booster->BoosterType == Shared::BoosterType::None)
        return fmt::format("{}.SelectedBoosterModel.BoosterType is {}, which is no booster.", field,
                           booster->BoosterType);
    if (auto fault = FindCountFault(field + ".SelectedBoosterModel.ActivatingChargeAmount",
                                    booster->ActivatingChargeAmount, MaxBoosterCharge))
        return fault;
    // Tools are optional: a player without a list passes, just as one with an empty list does.
    for (const PlayerToolModel& tool : player.SelectedTools.value_or(std::vector<PlayerToolModel>{})) {
        if (!Platform::IsDefined(tool.ToolType))
            return fmt::format("{}.SelectedTools has {}, which is no tool.", field, tool.ToolType);
    }
    return std::nullopt;
}

} // namespace

std::vector<PieceColor> GetExcludedColors(const GameDefinitionModel& gameDefinition) {
    std::vector<PieceColor> colors;
    // Outside the tutorial the rule is not read, so its values cannot throw there.
    if (gameDefinition.GameMode != GameMode::Tutorial) return colors;

    if (const auto values = gameDefinition.GetRuleValues("ExcludeColors")) {
        for (const std::string& value : *values) colors.push_back(ParseColor(value));
    }
    return colors;
}

std::optional<std::string> FindRulesFault(const GameDefinitionModel& game) {
    if (!Platform::IsDefined(game.GameMode))
        return fmt::format("GameMode is {}, which is no game mode.", game.GameMode);
    if (game.BoardWidth < SmallestBoardSide)
        return fmt::format("BoardWidth is {}, less than {}.", game.BoardWidth, SmallestBoardSide);
    // The width has passed its lower limit by now, so equality bounds the height too. A board of 7
    // by 8 is refused here.
    if (game.BoardHeight != game.BoardWidth)
        return fmt::format("BoardHeight is {}, but the board must be square.", game.BoardHeight);
    return FindColorFault(game);
}

std::optional<std::string> FindGameFault(const GameDefinitionModel& game) {
    if (auto fault = FindRulesFault(game)) return fault;
    // The rules set no upper limit of their own: a board 9 wide passes FindRulesFault and is
    // refused here.
    if (game.BoardWidth > LargestBoardSide)
        return fmt::format("BoardWidth is {}, more than the {} that a client shows.", game.BoardWidth,
                           LargestBoardSide);
    for (auto fault : {FindCountFault("RoundCount", game.RoundCount, LargestRoundCount),
                       FindCountFault("MoveCount", game.MoveCount, LargestMoveCount),
                       FindCountFault("RoundTime", game.RoundTime, MaxRoundTime)}) {
        if (fault) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> FindSetUpFault(const GameDefinitionModel& gameDefinition,
                                          std::span<const Shared::PlayerModel> players, Platform::Guid starterUserId,
                                          Platform::Guid receiverId, MatchSide receiverSide) {
    if (auto fault = FindGameFault(gameDefinition)) return fault;
    if (gameDefinition.GameMode == GameMode::Tutorial && receiverSide != MatchSide::Authority)
        return "GameMode is Tutorial, which only the device's own rules play.";
    // The count must be checked before the next lines, which read players[0] and players[1]
    // directly.
    if (players.size() != PlayerCount) return fmt::format("Players has {}, not {}.", players.size(), PlayerCount);
    if (players[0].UserId == players[1].UserId)
        return fmt::format("Players are one user twice, {}.", players[0].UserId.ToString());
    const auto isReceiver = [&](const Shared::PlayerModel& player) { return player.UserId == receiverId; };
    if (std::ranges::none_of(players, isReceiver))
        return fmt::format("Players lack {}, who is to play.", receiverId.ToString());
    if (std::ranges::none_of(players,
                             [&](const Shared::PlayerModel& player) { return player.UserId == starterUserId; }))
        return fmt::format("StarterUserId is {}, who is no player.", starterUserId.ToString());
    for (std::size_t place = 0; place < players.size(); ++place) {
        if (auto fault = FindPlayerFault(players[place], place)) return fault;
    }
    return std::nullopt;
}

// Leaves out the client's limits, so a board wider than a client shows gets through. The tutorial
// service is demanded only on the authority, where ModeSystems adds the tutorial's bot; a follower
// may go without it.
void RequirePlayableGame(const SimulationServices& services) {
    if (const auto fault = FindRulesFault(services.GameDefinition)) throw std::invalid_argument(*fault);
    if (services.GameDefinition.GameMode == GameMode::Tutorial && services.IsServer && !services.Tutorial) {
        throw std::invalid_argument("The authority of a tutorial needs the tutorial service.");
    }
}

} // namespace ZQ::Tessaro::SharedSimulation
