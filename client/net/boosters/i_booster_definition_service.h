#pragma once

#include <optional>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/boosters/booster_model.h"

namespace Game::Gameplay {

/// The server's boosters. There are none if the boot could not load them.
class IBoosterDefinitionService : public IService {
public:
    virtual std::vector<BoosterModel> GetAll() const = 0;
    virtual std::optional<BoosterModel> FindBoosterByType(BoosterType type) const = 0;
    /// As `FindBoosterByType`, but throws.
    virtual BoosterModel GetBoosterByType(BoosterType type) const = 0;
    virtual void SetBoostersConfigData(std::vector<BoosterModel> boosters) = 0;
};

} // namespace Game::Gameplay
