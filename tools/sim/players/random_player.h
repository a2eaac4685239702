#pragma once

#include <optional>
#include <string>

#include "shared/board/simulation/simulation_services.h"
#include "shared/state/messages/gameplay_message.h"
#include "tools/sim/players/dice.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

struct PlayStyle {
    /// The seconds between the end of the board's animations and the next input.
    float MinThinkTime = 0.4f;
    float MaxThinkTime = 2.0f;
    /// How often the player gives the rest of a turn up, so that it runs out of time.
    float IdleChance = 0;
};

PieceIndex DrawCell(const ServerContext& context, Dice& dice);

/// Plays fairly but without a plan: swaps that match and some that do not, the booster, and both tools.
class RandomPlayer {
public:
    RandomPlayer(std::string playerId, PlayStyle style, std::uint32_t seed);

    /// What the player does now, if anything. Like a person, it waits for a still board and shuns the last second.
    std::optional<GameplayMessage> Think(const SimulationServices& game, float deltaTime);

private:
    bool CanMove(ServerContext& context) const;
    float DrawThinkTime();
    GameplayMessage ChooseInput(const SimulationServices& game);
    GameplayMessage ChooseSwap(const SimulationServices& game);

    std::string _playerId;
    PlayStyle _style;
    Dice _dice;
    /// None while the player cannot move.
    std::optional<float> _thinkTime;
};

} // namespace GlimoraSim
