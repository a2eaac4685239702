#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"

namespace Game::Containers {

/// How many seconds the pieces stay that a booster has hit.
struct BoosterVfxProperties {
    RECORD(BoosterVfxProperties);
    FIELD(ZQ::Tessaro::Shared::BoosterType, BoosterType);
    FIELD(float, PieceDisposeDelay);
};

/// The timings of the boosters' effects.
struct BoosterVfxVariables : SingletonDataAsset<BoosterVfxVariables> {
    /// A booster without a row is logged, and gives 0.
    float GetBoosterDisposeDelay(BoosterType type) const;

    RECORD(BoosterVfxVariables);
    FIELD(std::vector<BoosterVfxProperties>, BoosterProperties);
};

} // namespace Game::Containers
