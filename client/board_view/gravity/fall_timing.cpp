/*
 * Works out how long a piece falls and how long it waits first.
 */
#include "client/board_view/gravity/fall_timing.h"

#include <algorithm>
#include <cmath>

#include "client/app/data/piece_variables_container.h"

namespace Game::Gameplay {

using Containers::PieceVariablesContainer;

float GetPieceFallDuration(Engine& engine, Vector2 source, Vector2 destination) {
    // The logarithm is natural: distance 1 gives 1 step, and 8 gives about 3.08. Below about 0.37
    // the sum is negative, and at 0 it is minus infinity; both become 0.
    const float steps = std::max(std::log((destination - source).Length()) + 1, 0.0f);
    return steps * PieceVariablesContainer::Instance(engine).DistanceMultiplier;
}

float GetPieceDelay(Engine& engine, int verticalOrder) {
    return PieceVariablesContainer::Instance(engine).VerticalOrderDelayMultiplier * static_cast<float>(verticalOrder);
}

} // namespace Game::Gameplay
