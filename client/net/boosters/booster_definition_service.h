/*
 * Holds the booster definitions in memory for lookups by type, and returns copies, so that callers
 * cannot change the list.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/net/boosters/i_booster_definition_service.h"

namespace Game::Gameplay {

class BoosterDefinitionService final : public BaseService, public IBoosterDefinitionService {
public:
    std::vector<BoosterModel> GetAll() const override { return _boostersConfigData; }
    std::optional<BoosterModel> FindBoosterByType(BoosterType type) const override;
    BoosterModel GetBoosterByType(BoosterType type) const override;
    void SetBoostersConfigData(std::vector<BoosterModel> boosters) override;

private:
    // Empty until `SetBoostersConfigData` is called; each call replaces the whole list.
    std::vector<BoosterModel> _boostersConfigData;
};

} // namespace Game::Gameplay
