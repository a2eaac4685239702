#pragma once

#include <string_view>

namespace Platform::Engine {

/// The seconds that the bytes of a WAV or Ogg Vorbis file play for. Nothing is decoded, so a machine without sound
/// times its effects like any other. Throws `std::invalid_argument` for anything else.
float MeasureSoundFile(std::string_view bytes);

} // namespace Platform::Engine
