/*
 * Notes each sound played and maps its voice to that entry's index, so later gain changes and
 * stops amend the voice's latest entry; with memory off, nothing is stored or looked up.
 */
#include "platform/sdl/silent_audio.h"

namespace Platform::Sdl {

void SilentAudio::Play(Engine::Voice voice, const std::filesystem::path& file, float gain, bool loops) {
    if (_memory == Memory::Nothing) return;
    _places.insert_or_assign(voice, _history.size());
    _history.push_back({file.stem().string(), gain, loops});
}

void SilentAudio::SetGain(Engine::Voice voice, float gain) {
    if (_memory == Memory::History) _history.at(_places.at(voice)).Gain = gain;
}

void SilentAudio::Stop(Engine::Voice voice) {
    if (_memory == Memory::History) _history.at(_places.at(voice)).WasStopped = true;
}

} // namespace Platform::Sdl
