#include "platform/sdl/silent_audio.h"

namespace Platform::Sdl {

void SilentAudio::Play(Engine::Voice voice, const std::filesystem::path& file, float gain, bool loops) {
    _places.insert_or_assign(voice, _history.size());
    _history.push_back({file.stem().string(), gain, loops});
}

} // namespace Platform::Sdl
