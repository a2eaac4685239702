#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/backend/bitmap.h"

namespace Platform::Sdl {

/// The size that a PNG or JPEG file says it has, read before anything is decoded; none when its header cannot be
/// found.
std::optional<Engine::PixelSize> PictureSizeOf(std::string_view bytes);

} // namespace Platform::Sdl
