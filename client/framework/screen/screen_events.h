#pragma once

#include <string>

#include "client/framework/screen/screen_data.h"

namespace Com::Orbelin::Framework {

struct SceneLoadedEvent {
    SceneData Scene;
};

/// A screen has finished opening.
struct ScreenLoadedEvent {
    std::string ScreenName;
};

} // namespace Com::Orbelin::Framework
