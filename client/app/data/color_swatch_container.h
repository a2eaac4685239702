#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/math/color.h"

namespace Game::Containers {

/// The tints of what belongs to the player whose turn it is, and to the one who waits.
struct ColorSwatchContainer : SingletonDataAsset<ColorSwatchContainer> {
    RECORD(ColorSwatchContainer);
    FIELD(Color, fadeinImageColor, Color::White());
    FIELD(Color, fadeoutImageColor, 0.585f, 0.585f, 0.585f);
};

} // namespace Game::Containers
