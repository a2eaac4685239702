/*
 * Each name here is a constexpr reference to an asset's static `Instance` function, not to the
 * asset, so nothing is read until a caller passes an engine, and such a call is the same as
 * calling `Instance` directly.
 */
#pragma once

#include "client/app/data/application_environment_container.h"
#include "client/app/data/color_swatch_container.h"
#include "client/app/data/emoji_container.h"
#include "client/app/data/tool_icon_container.h"

/// Shortcuts to the assets that the screens share: `ContainerFacade::EmojiContainer(engine)`.
namespace Game::Containers::ContainerFacade {

inline constexpr auto& ApplicationEnvironmentContainer = Containers::ApplicationEnvironmentContainer::Instance;
inline constexpr auto& ColorSwatchContainer = Containers::ColorSwatchContainer::Instance;
inline constexpr auto& EmojiContainer = Containers::EmojiContainer::Instance;
inline constexpr auto& ToolIconContainer = Containers::ToolIconContainer::Instance;

} // namespace Game::Containers::ContainerFacade
