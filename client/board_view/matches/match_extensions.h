#pragma once

#include "client/game_state/game_context.h"

namespace Game::Gameplay::MatchExtensions {

bool IsHammerBlow(const MatchGroupModel& group);
/// Null unless a booster made the group.
const BoosterMatchCreationInfo* FindBoosterUse(const MatchGroupModel& group);
bool IsMadeBy(const MatchGroupModel& group, BoosterType booster);

/// The seconds that every piece of a group waits for the hammer or booster that hits it.
float GetBaseDelayForMatchGroup(Engine& engine, const MatchGroupModel& group);

/// Notes on a piece what set off its step, and the chain.
void NoteCause(const GameEntity& piece, const MatchGroupModel& group);

/// The cell of a piece, or the last one of a piece that is destroyed.
PieceIndex GetCell(const GameEntity& piece);

} // namespace Game::Gameplay::MatchExtensions
