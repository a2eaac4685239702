/*
 * Looks boosters up by type in the list that was set last. A missing type gives an empty result
 * from one lookup and an exception from the other.
 */
#include "client/net/boosters/booster_definition_service.h"

#include <stdexcept>

#include "platform/core/lists.h"

namespace Game::Gameplay {

std::optional<BoosterModel> BoosterDefinitionService::FindBoosterByType(BoosterType type) const {
    return FindFirst(_boostersConfigData, &BoosterModel::BoosterType, type);
}

BoosterModel BoosterDefinitionService::GetBoosterByType(BoosterType type) const {
    // The optional holds a copy, so moving out of it leaves the stored list whole.
    if (auto booster = FindBoosterByType(type)) return std::move(*booster);
    throw std::out_of_range(fmt::format("There is no booster with that type :  {}", type));
}

void BoosterDefinitionService::SetBoostersConfigData(std::vector<BoosterModel> boosters) {
    _boostersConfigData = std::move(boosters);
}

} // namespace Game::Gameplay
