#pragma once

#include <memory>

#include "platform/engine/audio/audio_output.h"

namespace Platform::Sdl {

/// The machine's loudspeaker, of which there is one at a time. A machine that has none gets silence.
std::unique_ptr<Engine::IAudioOutput> OpenAudio();

} // namespace Platform::Sdl
