#pragma once

#include <string>
#include <vector>

#include "client/framework/screen/screen_data.h"
#include "platform/engine/math/vector2.h"

namespace Com::Orbelin::Framework {

enum class ScreenContainerLayout { None, Horizontal };

/// Screens that lie side by side in one container; each one's `Index` is its page.
struct ScreenGroupData {
    std::string Name;
    std::vector<ScreenData> Screens;
    ScreenContainerLayout Layout = ScreenContainerLayout::None;
    /// The page that is shown first.
    int DefaultIndex = 0;
    /// For the container's scaler. Zero leaves the scene's own.
    Vector2 ReferenceResolution;
    float ScreenScaleMatch = 0;
};

/// What the container is told about its group.
struct ScreenContainerParam {
    Vector2 ReferenceResolution;
    float ScreenScaleMatch = 0;
};

} // namespace Com::Orbelin::Framework
