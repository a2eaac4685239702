/*
 * Drives one voice of the engine's mixer: playing stores the voice's number, stopping takes it out
 * again, and a new group or volume is passed on at once only while a number is held.
 */
#include "platform/engine/audio/audio_source.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/engine.h"

namespace Platform::Engine {

void AudioSource::SetGroup(AudioGroup group) {
    _group = group;
    ApplyLevel();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    ApplyLevel();
}

void AudioSource::Play() {
    if (!IsRunning()) throw std::logic_error("An audio source that is switched off cannot play.");
    // Only one number is kept, so the old voice must stop before its number is overwritten.
    Stop();
    _voice = Mixer().Play(_sound, {_group, _volume}, _loop);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, std::nullopt)) Mixer().Stop(*voice);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

AudioMixer& AudioSource::Mixer() const {
    return GetEngine().Use<AudioMixer>();
}

void AudioSource::ApplyLevel() {
    if (_voice) Mixer().Change(*_voice, {_group, _volume});
}

} // namespace Platform::Engine
