#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"

namespace Game::Containers {

/// The tools' icons, in colour and in grey. Both lists are in the order of `ToolType`.
struct ToolIconContainer : SingletonDataAsset<ToolIconContainer> {
    RECORD(ToolIconContainer);
    FIELD(std::vector<Sprite>, ToolIcons);
    FIELD(std::vector<Sprite>, PassiveToolIcons);
};

} // namespace Game::Containers
