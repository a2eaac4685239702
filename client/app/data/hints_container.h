#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/assets/template.h"

namespace Game::Containers {

/// The hints that matchmaking shows, in their order.
struct HintsContainer : SingletonDataAsset<HintsContainer> {
    RECORD(HintsContainer);
    FIELD(std::vector<Template>, Hints);
};

} // namespace Game::Containers
