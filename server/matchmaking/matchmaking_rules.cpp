#include "server/matchmaking/matchmaking_rules.h"

#include <limits>

#include "server/chance.h"
#include "shared/board/simulation/playable_game.h"

namespace LocalServer {
namespace {

using namespace Shared;

/// A studio's number is also the mode that it unlocks.
GameMode ModeFor(const Candidate& candidate, Chance& chance) {
    const GameMode asked = candidate.Request.GameMode;
    if (Platform::IsDefined(asked) && asked != GameMode::Tutorial) return asked;
    const int highest = std::min(candidate.Player.CurrentStudio, Platform::ToNumber(GameMode::SpecialGifts));
    return static_cast<GameMode>(chance.Between(Platform::ToNumber(GameMode::Classic), highest));
}

} // namespace

GameDefinitionModel MatchmakingRules::GameFor(const Candidate& candidate, Chance& chance) const {
    const int askedSeed = candidate.Request.CustomSeed;
    GameDefinitionModel game = Game;
    game.RandomSeed = askedSeed != 0 ? askedSeed : chance.Between(1, std::numeric_limits<int>::max());
    game.GameMode = ModeFor(candidate, chance);
    return game;
}

void MatchmakingRules::AfterRead() const {
    if (const auto fault = Simulation::FindGameFault(Game)) throw std::invalid_argument(*fault);
}

} // namespace LocalServer
