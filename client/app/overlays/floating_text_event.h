#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "platform/engine/math/color.h"

namespace Game::Common {

/// The payload of "ShowFloatingText".
struct FloatingTextEvent {
    std::string Message;
    Color TextColor = Color::White();
    /// In pixels above the middle of the screen.
    float StartPosY = 0;
};

} // namespace Game::Common
