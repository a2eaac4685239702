#include "server/matchmaking/matchmaking_rules.h"

#include <limits>

#include "server/chance.h"
#include "shared/board/simulation/playable_game.h"

namespace LocalServer {
namespace {

using namespace Shared;

/// A studio's number is also the mode that it unlocks. The mode that a game's client asks for is worked out from the
/// studio in a way of its own (the first studio asks for the third mode), so only a search that plays a chosen game
/// again, with its seed, has its mode.
GameMode ModeFor(std::span<const PlayerModel> players, const std::optional<MatchMakingRequestDto>& choice,
                 Chance& chance) {
    if (choice && choice->CustomSeed != 0 && Platform::IsDefined(choice->GameMode) &&
        choice->GameMode != GameMode::Tutorial)
        return choice->GameMode;
    int highest = Platform::ToNumber(GameMode::SpecialGifts);
    for (const PlayerModel& player : players) {
        if (!player.BotPlayer) highest = std::min(highest, player.CurrentStudio);
    }
    return static_cast<GameMode>(chance.Between(Platform::ToNumber(GameMode::Classic), highest));
}

} // namespace

GameDefinitionModel MatchmakingRules::GameFor(std::span<const PlayerModel> players,
                                              const std::optional<MatchMakingRequestDto>& choice,
                                              Chance& chance) const {
    const int askedSeed = choice ? choice->CustomSeed : 0;
    GameDefinitionModel game = Game;
    game.RandomSeed = askedSeed != 0 ? askedSeed : chance.Between(1, std::numeric_limits<int>::max());
    game.GameMode = ModeFor(players, choice, chance);
    return game;
}

void MatchmakingRules::AfterRead() const {
    if (const auto fault = Simulation::FindGameFault(Game)) throw std::invalid_argument(*fault);
}

} // namespace LocalServer
