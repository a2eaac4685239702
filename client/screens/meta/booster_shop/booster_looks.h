#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "platform/engine/render/sprite.h"
#include "shared/state/boosters/booster_model.h"

namespace Game::Screens {

// Each sprite is empty for a value that only a newer server knows.
Sprite BoosterEmblem(Engine& engine, BoosterType type);
Sprite RarityCard(Engine& engine, RarityType rarity);

std::string BoosterNameKey(const BoosterModel& booster);
std::string BoosterDescriptionKey(const BoosterModel& booster);

} // namespace Game::Screens
